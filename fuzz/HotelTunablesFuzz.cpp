// The hotel's tunables: the whole file is read into its typed sections at load, so loading is the target.
#include "fuzz/FuzzInput.h"
#include "game/hotel/HotelTunables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SilenceLog();
    hotel::HotelTunables tunables;
    tunables.LoadText(fuzz::Text(data, size), "Hotel/Hotel.json");
    return 0;
}
