#pragma once
// A test of the information screen over the real managers: the screen current and shown, a
// block's text read after a refresh.
#include "application/screens/app-info.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "tests/application/support/dialog-fixture.h"

#include <QLabel>

#include <string>

class InfoScreen : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        cObjects::currentApp = Ui::APP_INFO;
        screen.show();
    }
    std::string Block(const char* name)
    {
        screen.update_text();
        return screen.findChild<QLabel*>(name)->text().toStdString();
    }

    AppInfo screen;
};
