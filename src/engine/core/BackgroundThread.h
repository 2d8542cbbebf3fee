#pragma once
// Threads that do work no frame waits for (sprite rasterization, font opening, text
// layout ahead) keep off the core of the thread that makes the frames.
//
// Handing such a thread a job wakes it, and the scheduler often queues the woken
// thread on the waker's core even with other cores idle. At the next tick it took that
// core from the frame: 4-8 ms of a frame's 16 at 250 Hz before the load balancer moved
// one of them (seen in scheduler traces of a language switch). So:
// - `MarkBackgroundThread` (once, first thing on the thread) makes it SCHED_BATCH on
//   Linux and Android: waking it never preempts the waker; it keeps its fair share.
// - `NoteFrameCore` (the frame's thread, every frame) publishes the core it runs on.
// - `MakeWayForFrame` (the background thread, before each job) first yields, so that
//   a thread queued behind it on its core runs (Mesa's software GL rasterizer threads
//   waited a tick there, and the frame waited for them); then it moves the thread to
//   another allowed core when it finds itself on the frame's. A system call, and two
//   more on the frame's core.
// SCHED_IDLE would keep the frame's core free without the step, but a thread of that
// class holding a lock the frame needs (the FreeType lock while a font opens) barely
// runs on a machine with no core to spare: a frame then waited 4.8 s for it.
// Elsewhere these do nothing.
namespace engine {

void MarkBackgroundThread();
void NoteFrameCore();
void MakeWayForFrame();

}  // namespace engine
