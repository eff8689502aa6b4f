#include "assembler/Asmparse.h"
