/*
 * Copies the tuning asset into the struct, with each key spelled like its member, so a new value
 * needs both a member and a line here. ArcadeGame calls it only when the asset loaded.
 */
#include "arcade/ArcadeTuning.h"

namespace arcade {

void ArcadeTuning::Read(const engine::DataReader& r) {
    r.Field("ballSpeed", ballSpeed);
    r.Field("ballRadius", ballRadius);
    r.Field("coinRadius", coinRadius);
    r.Field("wallHeight", wallHeight);
    r.Field("wallColor", wallColor);
    r.Field("ballColor", ballColor);
    r.Field("coinColor", coinColor);
    r.Field("floorColor", floorColor);
    r.Field("cameraDistance", cameraDistance);
    r.Field("cameraDistancePerCell", cameraDistancePerCell);
    r.Field("cameraPitch", cameraPitch);
    r.Field("failShake", failShake);
    r.Field("failShakeSeconds", failShakeSeconds);
    r.Field("levelEndSeconds", levelEndSeconds);
}

}  // namespace arcade
