#pragma once
// The pictures of the about box, drawn rather than loaded.
#include <QIcon>
#include <QPixmap>

QPixmap AboutBackground(const QSize& size);
// Two states each: normal and disabled.
QIcon CloseButtonImage();
QIcon InfoButtonImage();
