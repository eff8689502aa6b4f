/*
 * Hands the command line and the standard streams to VantleStart and returns its result as the
 * exit status.
 */
#include <iostream>

#include "simulator/Startup.h"

int main(int argc, char** argv)
{
    return VantleStart(argc, argv, std::cout, std::cerr);
}
