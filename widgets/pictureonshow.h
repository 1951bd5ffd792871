#pragma once
#include <QString>
#include <functional>

class QLabel;
class QWidget;

// Runs a step when the widget is first shown: start-up does no work for a
// sheet or bar that the manager may never see.
void onFirstShow(QWidget *widget, std::function<void()> step);

// Gives a label its picture when the label is first shown, so that start-up
// decodes no picture for a sheet that the manager may never open.
void setPictureOnShow(QLabel *label, const QString &path);
