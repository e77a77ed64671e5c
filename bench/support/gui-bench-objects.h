#pragma once
// The program's own managers under a fresh path root, with the application style sheet, for a
// benchmark of a panel; torn down in reverse at the end of the scope.
// Before any Qt header: a core header names a member "slots", which Qt's keyword macro would take.
#include "instrument/main/program-objects.h"

#include "instrument/utility/power-on.h"
#include "tests/support/temp-root.h"

#include <QApplication>
#include <QFile>

#include <memory>

class cGuiBenchObjects
{
public:
    cGuiBenchObjects() : powerOn(std::make_unique<cPowerOn>())
    {
        cPowerOn::SetupDatabase();
        objects = std::make_unique<sProgramObjects>();
        QFile sheet(":/stylesheets/hvx7300.qss");
        if (sheet.open(QIODevice::ReadOnly))
            qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    ~cGuiBenchObjects()
    {
        qApp->setStyleSheet(QString());
        objects.reset();
        cPowerOn::CloseDatabase();
    }
    cGuiBenchObjects(const cGuiBenchObjects&) = delete;
    cGuiBenchObjects& operator=(const cGuiBenchObjects&) = delete;

private:
    cTempRoot root;
    std::unique_ptr<cPowerOn> powerOn;
    std::unique_ptr<sProgramObjects> objects;
};
