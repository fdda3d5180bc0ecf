#pragma once

// Where the program's large buffers come from. The window's pictures, their saved
// copies and the frames (some 20 MB, in buffers of about 1.4 MB) are put on the heap
// inside one region that the kernel may back with 2 MB pages (transparent huge pages),
// instead of a fresh mapping of 4 KB pages for each buffer. Every first touch of a 4 KB
// page costs a page fault, and on a virtual machine a fault is dear: measured on the
// project's build machine, this halves the processor time from the program's start to
// its window (see the start-up benchmark). Call before the application object exists.
// Does nothing where the C library is not glibc.
void KeepLargeBuffersOnTheHeap();
