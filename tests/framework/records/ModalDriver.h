#pragma once
// The modal-window driver now lives in tests/common, shared by every test
// folder; this header keeps the older include path working.
#include "tests/common/ModalDriver.h"
