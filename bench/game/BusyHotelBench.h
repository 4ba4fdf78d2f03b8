#pragma once

// Prints the frame figures of the hotel with every place bought, every request open and both helpers at work.
void BusyHotelFrame();
