#pragma once
// Threads that do work no frame waits for (sprite rasterization, font opening, text
// layout ahead) call this first. On Linux and Android the thread becomes SCHED_IDLE:
// it runs on any core nothing else wants, and yields a core at once to the frame's
// thread. Woken by the frame's thread, the scheduler often puts it on that thread's
// core; as an ordinary or SCHED_BATCH thread it then took one or two scheduler ticks
// (4-8 ms at 250 Hz) from the frame before either was moved (measured on the language
// switch). SCHED_BATCH is the fallback where SCHED_IDLE is refused. Elsewhere it does
// nothing.
//
// The cost: on a machine whose every core is busy such a thread barely runs, so the
// main thread takes its results when they are ready rather than waiting (a text the
// worker has not finished is laid out where it is drawn). The one wait left is for a
// font the preload thread is opening when a text needs it now.
namespace engine {

void MarkBackgroundThread();

}  // namespace engine
