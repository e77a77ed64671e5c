// The information screen over the real managers: the exact texts of its six blocks.
#include "application/screens/app-info.h"
#include "instrument/main/headmgr.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "tests/application/support/info-screen.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>

// Compares the label texts of the screen, fetched through Block(), with fixed strings, first under
// two settings of the managers and then for the blocks that those settings do not touch. The
// settings are made on the managers shared through cObjects and not on the screen, so a match
// shows that the screen picked them up. Both tests clear the sales special at their end, because
// the managers are shared.
TEST_F(InfoScreen, TheBlocksReadTheManagers)
{
    cInstrumentMgr& manager = *cObjects::instrumentMgr;
    const bool absolute = cObjects::headMgr->HasAbsoluteBase();
    struct sCase
    {
        bool absolute;
        const char* sales;
        const char* deviation;
        std::string model;
        std::string contactEnd;
    } cases[] = {
        {false, "", "",
         "Model:HVX7300\nBase:Gauge   HW:C\nS/N:41000000\nMfg Date:00/00/1000\nVersion:1.8.0\nOS:?.? GPIB:",
         "www.example.com"},
        {true, "77", "d12",
         "Model:HVX7300\nBase:Absolute   HW:C\nS/N:41000000\nMfg Date:00/00/1000\nVersion:1.8.0   SS:77\nOS:?.? GPIB:",
         "www.example.com\n  Dev: D12"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.model);
        cObjects::headMgr->SetAbsoluteBase(c.absolute);
        // An empty sales special drops the "SS:" part from the Version line, while "77" appends "
        // SS:77" to it.
        ASSERT_TRUE(manager.setSalesSpecial(c.sales));
        ASSERT_TRUE(manager.setDeviation(c.deviation));
        EXPECT_EQ(Block("labelModel"), c.model);
        const std::string contact = Block("labelCorporate");
        // Only the tail is compared. A deviation adds a last line, so "d12" must end the block as
        // "Dev: D12" in upper case, and without one nothing may follow the web address.
        EXPECT_EQ(contact.substr(contact.size() - c.contactEnd.size()), c.contactEnd);
    }
    cObjects::headMgr->SetAbsoluteBase(absolute);
    ASSERT_TRUE(manager.setSalesSpecial(""));
    ASSERT_TRUE(manager.setDeviation(""));

    struct sBlock
    {
        const char* label;
        const char* text;
    } blocks[] = {
        {"labelHead", "Head:KLT2600\nType:KLT2600G\nRange: 100 bar\nKnAbs:10.0000000\nKnGau:10.0000000\nλ:0.0000000\n"
                      "TC:0.000009"},
        {"labelEMM", "Load Cell S/N:Sartorius\nEnvironmental Monitor:\nManufacturer:TOVRAK\nModel:EMM\nS/N:1000123\n"
                     "Version:V1.08"},
        // The external barometer is shown while the internal one is there too.
        {"labelBarometer", "External Barometer:\nManufacturer:TOVRAK\nModel:XB-2000\nS/N:120345\nVersion:1.04"},
        {"labelVacuumSensor", "Vacuum Sensor:\nManufacturer:TOVRAK\nModel:VACUUM\nS/N:VAC-0007\nVersion:V1.02"},
    };
    for (const sBlock& b : blocks)
        EXPECT_EQ(Block(b.label), b.text) << b.label;
}

TEST_F(InfoScreen, NothingIsReadWhileAnotherScreenIsCurrent)
{
    const std::string before = Block("labelModel");
    ASSERT_TRUE(cObjects::instrumentMgr->setSalesSpecial("1"));
    cObjects::currentApp = Ui::APP_SETTINGS;
    // Had the manager been read, the Version line would now end in SS:1.
    EXPECT_EQ(Block("labelModel"), before);
    ASSERT_TRUE(cObjects::instrumentMgr->setSalesSpecial(""));
}
