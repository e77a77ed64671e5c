#pragma once
// The title bar every screen has at its top: a frame with the screen's icon and its name.
class QGroupBox;
class QLabel;
class QWidget;

struct sScreenTitle
{
    QGroupBox* frame = nullptr;
    QLabel* text = nullptr; // the screen's name, set by the screen (it translates it)
    QLabel* icon = nullptr;
};

sScreenTitle BuildScreenTitle(QWidget* screen, const char* frameName, const char* iconPath);
