#pragma once

// Times one write into a save store of a hundred keys, with and without syncing to the disk.
void RunSaveBenchmark();
