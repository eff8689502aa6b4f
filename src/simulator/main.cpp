#include "controls/Application.h"
#include "simulator/Startup.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    return VantleMain();
}
