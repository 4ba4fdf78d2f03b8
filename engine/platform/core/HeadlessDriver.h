#pragma once

#include "engine/runtime/HeadlessDriver.h"
