#pragma once

// Times writes into a save store of a hundred keys, with and without syncing to the disk, the flushing a
// second costs at 60 frames a second, and counts the writes of a frame that collects 30 bills and of an
// idle frame.
void RunSaveBenchmark();
