#pragma once
// The panels the panel host shows, by name: one entry each in host-panels.cpp.
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

// One line on the standard output, flushed at once, for the X tests that read it as it comes.
// Line ends inside are written as "\n" and "\r", so one call stays one line.
void Print(const std::string& line);

struct sHostPanel
{
    const char* name;
    // Builds the panel as a child of the 800x480 window and connects what it emits to Print;
    // args are the host's arguments after the panel's name. Null when they do not fit.
    QWidget* (*build)(QWidget* window, const QStringList& args);
};

const std::vector<sHostPanel>& HostPanels();
