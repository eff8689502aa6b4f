#include "controls/AppHelp.h"

namespace {
THelpHandler& handler()
{
    static THelpHandler h;
    return h;
}
} // namespace

void SetAppHelpHandler(THelpHandler h)
{
    handler() = std::move(h);
}

bool AppHelpCommand(int command, int data)
{
    const THelpHandler& h = handler();
    return h ? h(command, data) : false;
}

#include <QObject>
#include <QVariant>

void SetHelpContext(QObject* object, int id)
{
    object->setProperty("helpContext", id);
}

int HelpContextOf(const QObject* object)
{
    const QVariant v = object->property("helpContext");
    return v.isValid() ? v.toInt() : 0;
}
