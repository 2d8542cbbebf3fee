#pragma once
// Threads that do work no frame waits for (sprite rasterization, font opening, text
// layout ahead) call this first. On Linux and Android the thread becomes SCHED_BATCH:
// it keeps its fair share of the CPU, but waking it (a job handed over mid-frame)
// no longer lets it preempt the waking thread on that core, which otherwise stalled
// the frame for a scheduler slice (0.6-2.6 ms measured). Elsewhere it does nothing.
namespace engine {

void MarkBackgroundThread();

}  // namespace engine
