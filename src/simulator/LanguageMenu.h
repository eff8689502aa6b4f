#pragma once
// View > Language: the system's language or one of the translations, each
// named in itself. The choice is stored at once and takes effect at the next
// start, when the windows are built in the new language.
#include <QObject>
#include <functional>

class QMenu;

class TLanguageMenu : public QObject {
    Q_OBJECT

public:
    // Adds "&Language" to parent. report shows a short note to the user.
    TLanguageMenu(QMenu* parent, std::function<void(const QString&)> report);

    QMenu* Menu() const { return menu_; }
    // Checks the stored choice ("System default" when there is none).
    void ShowCurrent();

private:
    void Chosen(const QString& code);
    QMenu* menu_ = nullptr;
    std::function<void(const QString&)> report_;
};
