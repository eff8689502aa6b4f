/*
 * Defines the one settings record that the whole process shares.
 */
#include "controls/AppSettings.h"

TAppSettings AppSettings;
