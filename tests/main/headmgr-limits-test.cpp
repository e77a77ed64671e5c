// The head manager's parameter limits against the real sensor board on a pseudo-terminal: which
// values each family takes, that a refused motor value never reaches the board and a value the
// board does not acknowledge stays out of the head, the model and motor texts, and the Kn unit
// change of the linearity tables.
#include "tests/modules/sensorboard/board-fixture.h"

#include "instrument/main/headmgr.h"
#include "instrument/utility/power-on.h"

#include <cmath>
#include <functional>

namespace
{
using H = cHeadMgr;
using L = cLinearity;
using Frames = std::vector<std::string>;

// A table of the current slot.
cLinearityTarget Table(H& m, PType type, Ui::eLinearityTable table = Ui::LINEARITY_CUSTOMER)
{
    // The slot is looked up at the time of the call, so the helper follows a change of the current
    // head.
    return m.Linearity(static_cast<H::eHead>(cObjects::currentHead), type, table);
}

// Written out here, so the unit change test does not check the program's conversion against
// itself.
constexpr double PSI_PER_BAR = 14.503773773;

// The largest load decides the nominal Kn, which is the head's range divided by it.
class cFiftyKgCell : public cBareLoadCell
{
public:
    cFiftyKgCell() { rangeMax = Mass(50.0, KILOGRAMS); }
};

// Hands over the same single record at each load, so all the limits below can be worked out from
// its 500 bar range.
struct cOneHeadFile : cHeadFileSource
{
    void LoadRecords(std::vector<cHead>& out) override
    {
        cHead head;
        head.setModelType(Ui::MODEL_KLT2600G);
        head.setSerialNumber("L500");
        head.setFileName("headL500.hdf");
        // Table intercepts, true values and ranges are in this unit. The intercept limit of 25 is
        // therefore in bar, and the unit change test starts from here.
        head.setKnUnits(BAR);
        head.setRange(Pressure(500.0, BAR, DIFFERENTIAL));
        head.setMotorType(Ui::MOTOR_BRUSHLESS);
        out.push_back(head);
    }
};

// A head manager with one 500 bar head, current, above the real board and a 50 kg load cell.
class HeadLimits : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        Build();
        // The board, the load cell and the file source are put in place before the manager exists,
        // because loading the heads below already relies on them.
        cObjects::sensorBoard = board.get();
        cObjects::loadCell = &cell;
        cHeadFileSource::Install(&files);
        mgr = std::make_unique<H>();
        cObjects::headMgr = mgr.get();
        mgr->LoadNvMem(true);
        // Several tests name slot 1 directly, so they depend on the head landing there.
        ASSERT_EQ(cObjects::currentHead, 1u);
    }
    void TearDown() override
    {
        // The manager goes before the base class takes down the board it talks to.
        mgr.reset();
        cObjects::headMgr = nullptr;
        cObjects::sensorBoard = nullptr;
        cObjects::currentHead = H::EDIT_HEAD;
        cHeadFileSource::Install(nullptr);
        BoardTest::TearDown();
    }

    // The board commands (without the environmental poll) sent while the action ran.
    Frames Sent(const std::function<void()>& action)
    {
        // Forgets what was sent before, so that only the frames of this action are returned.
        bus->ClearReceivedBytes();
        action();
        Frames frames;
        const std::string bytes = bus->GetReceivedBytes();
        for (size_t start = bytes.find('#'); start != std::string::npos; start = bytes.find('#', start + 1))
        {
            // A frame runs from '#' to the carriage return. With '#' at 0 and the return at 7, the
            // 6 characters between them are kept, as in "1DAC 4". A last frame without its end is
            // left out.
            const size_t end = bytes.find('\r', start);
            if (end == std::string::npos)
                break;
            const std::string frame = bytes.substr(start + 1, end - start - 1);
            // The environmental poll is not caused by the action and may fall into it at any
            // moment, so counting it would make the comparison depend on timing.
            if (frame != "1ENV?")
                frames.push_back(frame);
        }
        return frames;
    }

    cFiftyKgCell cell;
    cOneHeadFile files;
    std::unique_ptr<H> mgr;
};

TEST_F(HeadLimits, EachFamilyTakesWhatLiesWithinItsLimits)
{
    // The sent frames are listed for each row, also when there are none: a refused motor value
    // must not show up on the line, and a setter that has nothing to do with the motor must stay
    // silent.
    struct sCase
    {
        const char* what;
        std::function<bool(H&)> set;
        bool accepted;
        Frames sent;
    };
    // The longest certificate accepted. One more character is refused, while blanks at the end do
    // not count towards the length.
    const std::string sixteen(16, 'C');
    // Not a number fails each comparison, so a check written as "below the minimum or above the
    // maximum" would let it through. That is why several families have a row of their own for it.
    const double nan = std::nan("");
    // Many rows come in pairs around a limit: Kn 20 and 20.0001, gravity 9.6 and 9.59, motor limit
    // 10 and 9. A line break refuses a certificate or a name but ends a base serial number, so
    // AB12 followed by a line end and two hyphens passes. The intercept limit is 5 % of 500 bar,
    // so 25 is taken and -25.01 is not. A range counts in the head's own unit whatever pressure
    // unit kPa suggests: 500 passes and 500.1 does not.
    const sCase cases[] = {
        // 500 bar over 50 kg: nominal Kn 10, at most twice that.
        {"Kn 20", [](H& m) { return m.SetKn(GAUGE, 20.0); }, true, {}},
        {"Kn 20.0001", [](H& m) { return m.SetKn(GAUGE, 20.0001); }, false, {}},
        // A Kn of 0 makes every load read 0 bar: no head.
        {"Kn 0", [](H& m) { return m.SetKn(ABSOLUTE, 0.0); }, false, {}},
        {"Kn 0.001", [](H& m) { return m.SetKn(ABSOLUTE, 0.001); }, true, {}},
        {"Kn below 0", [](H& m) { return m.SetKn(-0.001); }, false, {}},
        {"Kn NaN", [&](H& m) { return m.SetKn(nan); }, false, {}},
        {"Kn of DIFFERENTIAL", [](H& m) { return m.SetKn(DIFFERENTIAL, 1.0); }, false, {}},
        {"certificate of 16", [&](H& m) { return m.SetCertificateString(sixteen); }, true, {}},
        {"certificate of 17", [&](H& m) { return m.SetCertificateString(sixteen + "C"); }, false, {}},
        {"certificate of 16 and blanks", [&](H& m) { return m.SetCertificateString(sixteen + "   "); }, true, {}},
        {"certificate of two lines", [](H& m) { return m.SetCertificateString("CAL\nLAB"); }, false, {}},
        {"name of two lines", [](H& m) { return m.SetNameString("TWO\rLINES"); }, false, {}},
        {"certificate with @", [](H& m) { return m.SetCertificateString("CAL@LAB"); }, false, {}},
        {"base serial empty", [](H& m) { return m.SetBaseSerialNumberString(""); }, true, {}},
        {"base serial with hyphen", [](H& m) { return m.SetBaseSerialNumberString("AB-12"); }, false, {}},
        {"base serial cut at a line end", [](H& m) { return m.SetBaseSerialNumberString("AB12\r\n--"); }, true, {}},
        {"base serial of 9", [](H& m) { return m.SetBaseSerialNumberString("ABCDE1234"); }, false, {}},
        {"piston serial of 9", [](H& m) { return m.SetPistonCylinderSerialNumberString("12345678-"); }, false, {}},
        {"motor limit 9", [](H& m) { return m.SetMotorLimit(9u); }, false, {}},
        {"motor limit 501", [](H& m) { return m.SetMotorLimit(501u); }, false, {}},
        {"motor limit 10", [](H& m) { return m.SetMotorLimit(10u); }, true, {"1DAC 4"}},
        {"motor speed 0", [](H& m) { return m.SetMotorSpeed(0u); }, true, {"1MSP 0"}},
        {"motor speed 101", [](H& m) { return m.SetMotorSpeed(101u); }, false, {}},
        {"motor type text", [](H& m) { return m.SetMotorType("stepper", true); }, false, {}},
        {"gravity 9.59", [](H& m) { return m.SetLocalGravity(Acceleration(9.59, M_PER_S2)); }, false, {}},
        {"gravity 9.6", [](H& m) { return m.SetLocalGravity(Acceleration(9.6, M_PER_S2)); }, true, {}},
        {"gravity 10", [](H& m) { return m.SetLocalGravity(Acceleration(10.0, M_PER_S2)); }, true, {}},
        // 500 bar is 7251.88689 psi: the rounded text must still pass.
        {"range 7251.887 psi", [](H& m) { return m.SetRange(7251.887, PSI); }, true, {}},
        {"range 7251.9 psi", [](H& m) { return m.SetRange(7251.9, PSI); }, false, {}},
        {"range 500.1 kPa, read as bar", [](H& m) { return m.SetRange(500.1, KPA); }, false, {}},
        {"range 500 kPa, read as bar", [](H& m) { return m.SetRange(500.0, KPA); }, true, {}},
        {"range NaN", [&](H& m) { return m.SetRange(nan, BAR); }, false, {}},
        {"Kn unit kPa", [](H& m) { return m.SetKnUnits(KPA); }, false, {}},
        {"lambda 1.1", [](H& m) { return m.SetLambda(1.1); }, false, {}},
        {"piston density 100001", [](H& m) { return m.SetPistonMassDensity(100001.0); }, false, {}},
        {"piston density 0", [](H& m) { return m.SetPistonMassDensity(0.0); }, false, {}},
        {"piston density 0.01", [](H& m) { return m.SetPistonMassDensity(0.01); }, true, {}},
        // The slopes and intercepts a calibration may give: 0.95 to 1.05, 5 % of the 500 bar span.
        {"slope 1.05", [](H& m) { return Table(m, GAUGE).SetEntry(L::ENTRY_SLOPE, 0, 1.05); }, true, {}},
        {"slope 1.0501", [](H& m) { return Table(m, GAUGE).SetEntry(L::ENTRY_SLOPE, 0, 1.0501); }, false, {}},
        {"factory slope 0.9499",
         [](H& m) { return Table(m, GAUGE, Ui::LINEARITY_FACTORY).SetEntry(L::ENTRY_SLOPE, 9, 0.9499); },
         false,
         {}},
        {"slope NaN", [&](H& m) { return Table(m, GAUGE).SetEntry(L::ENTRY_SLOPE, 0, nan); }, false, {}},
        {"intercept 25", [](H& m) { return Table(m, GAUGE).SetEntry(L::ENTRY_INTERCEPT, 0, 25.0); }, true, {}},
        {"factory intercept -25.01",
         [](H& m) { return Table(m, GAUGE, Ui::LINEARITY_FACTORY).SetEntry(L::ENTRY_INTERCEPT, 0, -25.01); },
         false,
         {}},
        {"intercept 1E300", [](H& m) { return Table(m, GAUGE).SetEntry(L::ENTRY_INTERCEPT, 0, 1e300); }, false, {}},
        {"model text without a model", [](H& m) { return m.SetModelType(std::string("KLT2600X")); }, false, {}},
        {"invalid slot", [](H& m) { return m.SetLambda(static_cast<H::eHead>(5), 0.5); }, false, {}},
    };
    // A full copy, used both to detect a change made by a refused row and to undo an accepted one.
    const cHead original = mgr->getCurrentHead();
    for (const sCase& c : cases)
    {
        // Starts as the opposite of what is expected, so the check below fails if the setter never
        // ran.
        bool accepted = !c.accepted;
        EXPECT_EQ(Sent([&] { accepted = c.set(*mgr); }), c.sent) << c.what;
        EXPECT_EQ(accepted, c.accepted) << c.what;
        if (!c.accepted)
        {
            // The whole record is compared and not just the field of the row, so a side effect on
            // another field is caught too.
            EXPECT_TRUE(mgr->getCurrentHead() == original) << c.what << ": a refused value changed the head";
        }
        // Puts back the record only, so that each row starts from the same head and the order of
        // the rows does not matter for it. What an accepted motor row sent to the board stays
        // there.
        mgr->getCurrentHead() = original;
    }
}

TEST_F(HeadLimits, KnLimitsWithoutALoadCellUseTenKilograms)
{
    cObjects::loadCell = nullptr;
    // Without a cell the load is taken as 10 kg: 500 bar over 10 kg gives 50, and twice that is
    // the limit of 100 tried next.
    EXPECT_DOUBLE_EQ(mgr->GetNominalKn(), 50.0);
    EXPECT_TRUE(mgr->SetKn(100.0));
    EXPECT_FALSE(mgr->SetKn(100.01));
    // A record read from a file, in no slot.
    cHead file;
    file.setRange(Pressure(1.0, BAR, DIFFERENTIAL));
    // The check is given the record itself and no slot number, so a head can be checked before it
    // is placed.
    EXPECT_TRUE(H::CheckKnLimits(file, file.getKn(GAUGE)));
}

TEST_F(HeadLimits, RefusedGravityStoresNothingAndAcceptedReachesEverySlot)
{
    // A known value is set first, so that the two refusals have something to leave untouched.
    ASSERT_TRUE(mgr->SetLocalGravity(Acceleration(9.7, M_PER_S2)));
    EXPECT_FALSE(mgr->SetLocalGravity(Acceleration(9.59, M_PER_S2)));
    EXPECT_FALSE(mgr->SetLocalGravity(Acceleration(std::nan(""), M_PER_S2)));
    EXPECT_DOUBLE_EQ(mgr->GetLocalGravity().get_double(M_PER_S2), 9.7);
    // The call named no slot, yet the edit slot has the value too: gravity is set for all heads at
    // once, not just the current one.
    EXPECT_DOUBLE_EQ(mgr->getHead(H::EDIT_HEAD).getLocalGravity().get_double(M_PER_S2), 9.7);
}

TEST_F(HeadLimits, AMotorValueTheBoardDoesNotAcknowledgeStaysOutOfTheHead)
{
    // Both values are set while the board still answers. They are the ones the head must hold
    // after the failed attempts.
    ASSERT_TRUE(mgr->SetMotorLimit(100u));
    ASSERT_TRUE(mgr->SetMotorSpeed(50u));
    // Set before the fault is switched on, since each of the two calls below has to wait until
    // this time runs out.
    protocol()->readyTimeout = 300000;
    sSimFaults noReady;
    // The simulated board leaves out its ready answer, so the manager cannot tell whether the
    // value was taken.
    noReady.missingReady = true;
    sim->SetFaults(noReady);
    EXPECT_FALSE(mgr->SetMotorLimit(200u));
    EXPECT_FALSE(mgr->SetMotorSpeed(80u));
    // The fault is lifted before the values are read, so the old 100 and 50 are not the result of
    // a board that is still silent.
    sim->SetFaults(sSimFaults());
    EXPECT_EQ(mgr->GetMotorLimit(), 100u);
    EXPECT_EQ(mgr->GetMotorSpeed(), 50u);
}

TEST_F(HeadLimits, MotorTypeResetsTheRecordAndAppliesOnlyWhenAsked)
{
    // The head's file says brushless, so it is switched to brushed first. Without this step the
    // next call would be no change of type and would not reset the record.
    ASSERT_TRUE(mgr->SetMotorType(Ui::MOTOR_BRUSHED, false));
    // The last argument is false, so the record changes but no frame may go out.
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(mgr->SetMotorType(H::eHead(1), Ui::MOTOR_BRUSHLESS, false)); }), Frames{});
    // The values a change to brushless gives the record: 325 for the limit and 95 for the speed.
    EXPECT_EQ(mgr->GetMotorLimit(), 325u);
    EXPECT_EQ(mgr->GetMotorSpeed(), 95u);
    ASSERT_TRUE(mgr->SetMotorLimit(200u));
    // The same type again: the limit set in between stays.
    EXPECT_TRUE(mgr->SetMotorType(H::eHead(1), Ui::MOTOR_BRUSHLESS, false));
    EXPECT_EQ(mgr->GetMotorLimit(), 200u);
    // With true, the limit and then the speed go to the board. The brackets around Frames are
    // needed, because the macro would otherwise split its arguments at the comma between the two
    // texts.
    EXPECT_EQ(Sent([&] { EXPECT_TRUE(mgr->SetMotorType("brushed motor", true)); }), (Frames{"1DAC 34", "1MSP 165"}));
}

TEST(HeadModelAndMotorTexts, TheFirstPatternFoundDecides)
{
    // A pattern may stand anywhere in the text, so 1720 is found as a 720. Capitals count:
    // klt2600g matches no model, and neither does an empty text.
    const struct
    {
        const char* text;
        Ui::eModelType model;
    } models[] = {{"1720", Ui::MODEL_LEGACY_720},      {"HVX 721", Ui::MODEL_LEGACY_721},
                  {"740", Ui::MODEL_LEGACY_740},       {"760", Ui::MODEL_LEGACY_760},
                  {"GAUGE ONLY", Ui::MODEL_KLT2600G},  {"KLT2600A BOTH", Ui::MODEL_KLT2600A},
                  {"klt2600g", Ui::MODEL_NONE},        {"", Ui::MODEL_NONE}};
    for (const auto& c : models)
        EXPECT_EQ(H::GetModelTypeEnum(c.text), c.model) << c.text;

    // Here capitals do not count, so BrushLess is recognised. An unknown text still gives
    // brushless, which means that the second value and not the type tells whether anything
    // matched.
    const struct
    {
        const char* text;
        Ui::eMotorType type;
        bool recognised;
    } motors[] = {{"brushed", Ui::MOTOR_BRUSHED, true},
                  {"BrushLess", Ui::MOTOR_BRUSHLESS, true},
                  {"stepper", Ui::MOTOR_BRUSHLESS, false}};
    for (const auto& c : motors)
    {
        const std::pair<Ui::eMotorType, bool> answer = H::GetMotorTypeEnum(c.text);
        EXPECT_EQ(answer.first, c.type) << c.text;
        EXPECT_EQ(answer.second, c.recognised) << c.text;
    }
}

// Every linearity table of a head, customer and factory, filled with distinct numbers.
void FillTables(cHead& head)
{
    // Three pressure types with a customer and a factory table each make the six tables.
    for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        for (const bool factory : {false, true})
        {
            // The loop also visits types that are not native to the head's model, so access to
            // those is allowed before each table is fetched.
            head.AllowNonNativeLinearity(true);
            cLinearity& t = factory ? head.getFactoryLinearity(type) : head.getLinearity(type);
            // The type enters as a number, so each type gets a range of its own and tables mixed
            // up between types would show.
            t.setRangeMin(-1.0 - type);
            t.setRangeMax(10.0 + type);
            // Placed before the loops, since defaults set afterwards would replace the values they
            // fill in.
            t.setDefaultAll();
            // The points rise in steps of 1.1 from the lower end of the range, and the factory
            // ones lie 0.01 higher, which keeps the two tables apart. A failed ASSERT_TRUE only
            // leaves this helper, which must return void for it; the calling test goes on.
            for (unsigned i = 0; i < Ui::LINEARITY_POINT_COUNT; ++i)
                ASSERT_TRUE(t.setTrueValue(i, -1.0 - type + 1.1 * i + (factory ? 0.01 : 0.0)));
            for (unsigned i = 0; i < Ui::LINEARITY_SEGMENT_COUNT; ++i)
            {
                // The slopes stay close to 1 and differ by segment, so two that changed places
                // would be noticed.
                ASSERT_TRUE(t.setSlope(i, 1.0 + 0.001 * i));
                ASSERT_TRUE(t.setIntercept(i, 0.01 * i - 0.02 * type));
            }
        }
}

TEST_F(HeadLimits, KnUnitChangeScalesTheSixTablesButNotTheSlopes)
{
    // A reference to the slot, so it shows the converted values later; before is a copy and keeps
    // the old ones.
    cHead& head = mgr->getCurrentHead();
    FillTables(head);
    const cHead before = head;
    ASSERT_TRUE(mgr->SetKnUnits(PSI));
    // The record already has PSI by now, so the old unit must be passed in. The factor is worked
    // out from the two.
    ASSERT_TRUE(mgr->updateLinearityValuesForNewKnUnit(H::eHead(1), BAR));
    // A second copy that is not const, because allowing the tables that are not native changes the
    // head.
    cHead old = before;
    for (const PType type : {GAUGE, ABSOLUTE, BI_DIRECTIONAL})
        for (const bool factory : {false, true})
        {
            old.AllowNonNativeLinearity(true);
            head.AllowNonNativeLinearity(true);
            const cLinearity& was = factory ? old.getFactoryLinearity(type) : old.getLinearity(type);
            const cLinearity& now = factory ? head.getFactoryLinearity(type) : head.getLinearity(type);
            SCOPED_TRACE(std::string(factory ? "factory " : "customer ") + std::to_string(type));
            // All pressures scale by the same factor: an upper end of 10 bar would become
            // 145.03773773 psi. The small tolerance covers the rounding of the conversion.
            EXPECT_NEAR(now.getRangeMin(), was.getRangeMin() * PSI_PER_BAR, 1e-9);
            EXPECT_NEAR(now.getRangeMax(), was.getRangeMax() * PSI_PER_BAR, 1e-9);
            for (unsigned i = 0; i < Ui::LINEARITY_POINT_COUNT; ++i)
                EXPECT_NEAR(now.getTrueValue(i), was.getTrueValue(i) * PSI_PER_BAR, 1e-9) << i;
            for (unsigned i = 0; i < Ui::LINEARITY_SEGMENT_COUNT; ++i)
            {
                // A slope is pressure over pressure and has no unit, so it must stay exactly the
                // same. The intercept is a pressure and is scaled like the points.
                EXPECT_DOUBLE_EQ(now.getSlope(i), was.getSlope(i)) << i;
                EXPECT_NEAR(now.getIntercept(i), was.getIntercept(i) * PSI_PER_BAR, 1e-9) << i;
            }
        }
    // Called again with the unit it now has: nothing changes.
    const cHead converted = head;
    EXPECT_TRUE(mgr->updateLinearityValuesForNewKnUnit(H::eHead(1), PSI));
    // The whole head is compared, so a second scaling of a single value in any table would be
    // seen.
    EXPECT_TRUE(head == converted);
}
} // namespace
