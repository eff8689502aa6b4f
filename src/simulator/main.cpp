#include <QApplication>

#include "simulator/Startup.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return VantleMain();
}
