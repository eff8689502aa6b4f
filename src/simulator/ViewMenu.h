#pragma once
// The main window's View menu: Zoom and Theme, each a group of exclusive
// choices that shows the one in force and remembers a new one in the
// settings record.
#include <QObject>
#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

class TViewMenu : public QObject {
    Q_OBJECT

public:
    // Adds "&View" to the bar. report shows a short note to the user (a new
    // zoom applies at the next start).
    TViewMenu(QMenuBar* bar, std::function<void(const QString&)> report);

    QMenu* Menu() const { return menu_; }
    // Checks the items of the values in the settings record.
    void ShowCurrent();
    // Whether the window, drawn at percent, fits its screen's available area.
    static bool ZoomFitsScreen(const QWidget* window, int percent);

private:
    void ZoomChosen(int percent);
    QMenu* menu_ = nullptr;
    QMenu* zoomMenu_ = nullptr;
    QMenu* themeMenu_ = nullptr;
    std::function<void(const QString&)> report_;
};
