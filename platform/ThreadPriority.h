#pragma once

// Background work (the lens maps: made, encoded, written, read and fitted)
// gives the processor to the window's and the capture's threads whenever
// they want it. Qt's thread priorities do nothing under Linux's normal
// scheduling; the thread's own nice value is what the scheduler weighs.
class ThreadPriority
{
public:
    // Low enough that a waking window thread is chosen first, high enough
    // that the work still moves on a machine busy with other programs.
    static constexpr int backgroundNice = 10;

    // Lowers the calling thread, and the threads it starts from now on, to
    // backgroundNice. An ordinary user cannot raise it again: only a thread
    // that does nothing but background work calls this. False when the
    // system refused (the thread keeps its priority).
    static bool lowerCurrentThread();
    // The calling thread's nice value (0 where there is none).
    static int currentNice();
};
