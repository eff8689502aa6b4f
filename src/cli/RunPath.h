#pragma once
// vantle-cli run's path is the machine room's headless run.
#include "machine/HeadlessRun.h"
