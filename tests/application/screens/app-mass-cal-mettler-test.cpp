// The mass calibration screen with the Mettler weighing module: no exercise (it has no internal
// weight to move), the span 1 s after the initialisation, then the span with its weight request;
// and a module of another capacity than 10 kg, whose range the step, the limits, the acceptance
// window and the graph follow.
#include "tests/application/support/mass-cal-fixture.h"

#include "application/widgets/m-line-graph.h"
#include "instrument/modules/loadcell/load-cell-mettler.h"
#include "simulator/sim-instrument.h"
#include "simulator/sim-mettler.h"

namespace
{
const bool configured = cDialogInstrument::Configure([] {
    sDialogInstrumentOptions options;
    options.mettler = true;
    return options;
}());

TEST_F(MassCalScreen, AMettlerModuleGoesFromItsInitialisationToTheSpanWithoutExercise)
{
    ASSERT_TRUE(configured);
    ASSERT_EQ(cell->getLoadCellType(), LOADCELL_METTLER);
    Click("buttonStart");
    ASSERT_TRUE(AnswerNag(nag, "Yes"));
    Tick();
    Click("buttonInitialize");
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_LOAD_CYCLE, 6000));
    EXPECT_EQ(shown, "Initialization complete.");
    const int64_t initialised = clock.Peek();
    std::vector<eState> passed;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (passed.empty() || passed.back() != screen->getState())
                passed.push_back(screen->getState());
            return screen->getState() >= AppMassCal::MASS_CAL_SPAN;
        },
        2000));
    const double waited = (clock.Peek() - initialised) / 1e6;
    EXPECT_GT(waited, 1.0);
    EXPECT_LT(waited, 1.1);
    EXPECT_EQ(passed, (std::vector<eState>{AppMassCal::MASS_CAL_LOAD_CYCLE, AppMassCal::MASS_CAL_SPAN}));
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_SPAN_RUNNING, 200));
    EXPECT_EQ(cObjects::currentInput, Ui::INPUT_INFORMATION);
}

// The real driver over a module of another capacity.
class cSizedMettler : public cLoadCellMettler
{
public:
    explicit cSizedMettler(double kg) { SetRangeMax(Mass(kg, KILOGRAMS)); }
};

struct sCapacity
{
    double kg;
    const char* radix;
    const char* step;           // the mass of the step texts
    const char* firstLimit;     // the reference limits of point 0 on the keypad
    const char* lastLimit;      // of point 10
    const char* firstReference; // point 1's default reference
    double tolerance;           // half the acceptance window, customer calibration
    double low;                 // point 1 taken this far below its reference
};

void PrintTo(const sCapacity& c, std::ostream* os)
{
    *os << c.kg << " kg";
}

// The instrument's load cell swapped for the sized driver on the same port, the simulated module
// sized to match, both put back afterwards.
class OtherCapacity : public MassCalScreen, public ::testing::WithParamInterface<sCapacity>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(configured);
        const sCapacity& c = GetParam();
        module = cDialogInstrument::Sim().Mettler();
        ASSERT_NE(module, nullptr);
        moduleWas = module->GetState();
        sSimMettlerState sized = moduleWas;
        sized.capacity = c.kg * 1.02;
        sized.externalMass = c.kg;
        char model[64];
        std::snprintf(model, sizeof model, "WKC%g %.5f kg", c.kg, c.kg);
        sized.model = model;
        module->SetState(sized);
        cStringCvt::SetRadix(c.radix);
        real = cObjects::loadCell;
        sizedCell = std::make_unique<cSizedMettler>(c.kg);
        // Chosen as the board chooses the active module: its type names the power output.
        sizedCell->setLoadCellType(LOADCELL_METTLER);
        cObjects::loadCell = sizedCell.get();
        MassCalScreen::SetUp();
    }
    void TearDown() override
    {
        MassCalScreen::TearDown();
        cStringCvt::SetRadix(".");
        module->SetState(moduleWas);
        // The real driver's tables back in the store, the driver started again on its module.
        cObjects::loadCell = real;
        cell = real;
        real->SaveLinearity(Ui::LINEARITY_FACTORY);
        real->SaveLinearity(Ui::LINEARITY_CUSTOMER);
        sizedCell.reset();
        if (real->setOnline(true))
            RunUntil([this] { return cell->getState() == cLoadCell::LOADCELL_UPDATE; }, 6000);
    }

    std::shared_ptr<cSimMettler> module;
    sSimMettlerState moduleWas;
    cLoadCell* real = nullptr;
    std::unique_ptr<cSizedMettler> sizedCell;
};

TEST_P(OtherCapacity, StepLimitsWindowAndGraphFollowTheCellsRange)
{
    const sCapacity& c = GetParam();
    ASSERT_EQ(cell, sizedCell.get());
    Click("buttonStart");
    ASSERT_TRUE(AnswerNag(nag, "Yes"));
    Tick();
    Click("buttonInitialize");
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_LOAD_CYCLE, 6000)) << shown;
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_EDIT_REFERENCES, 4000, 100000)) << screen->getState() << " " << shown;

    EXPECT_EQ(Point("buttonReference", 1)->getRightText().toStdString(), c.firstReference);
    for (const std::pair<int, const char*>& limit : {std::make_pair(0, c.firstLimit), std::make_pair(10, c.lastLimit)})
    {
        QTest::mouseClick(Point("buttonReference", limit.first), Qt::LeftButton);
        ASSERT_EQ(cObjects::currentInput, Ui::INPUT_KEYBOARD) << limit.first;
        keypad.update_text();
        EXPECT_EQ(keypad.findChild<QLabel*>("labelKeyboardLimit")->text().toStdString(), limit.second);
        QTest::mouseClick(Point("buttonReference", limit.first), Qt::LeftButton);
    }

    Click("buttonNext");
    TakePoint("buttonUpscale", 0, 0.0);
    EXPECT_EQ(shown, std::string("Add a ") + c.step + "kg mass to the stack.  Press button when stable");

    // Point 1's window: both ends outside.
    const double reference = c.kg / 10.0;
    const std::pair<double, eState> window[] = {
        {reference + c.tolerance - 0.001, AppMassCal::MASS_CAL_POINT_STABLE},
        {reference + c.tolerance, AppMassCal::MASS_CAL_POINT_OUTSIDE},
        {reference - c.tolerance, AppMassCal::MASS_CAL_POINT_OUTSIDE},
        {reference - c.tolerance + 0.001, AppMassCal::MASS_CAL_POINT_STABLE},
    };
    for (const auto& w : window)
    {
        Mass(w.first);
        EXPECT_TRUE(RunUntil([&] { return screen->getState() == w.second && cell->isStable(); }, 2000)) << w.first;
    }

    // The deviation in percent of the cell's own full scale (taken after a reading outside, so
    // that the one taken is the new one).
    Mass(0.0);
    ASSERT_TRUE(RunToState(AppMassCal::MASS_CAL_POINT_OUTSIDE, 2000));
    TakePoint("buttonUpscale", 1, reference - c.low);
    MLineGraph* graph = screen->findChild<MLineGraph*>("lineGraph");
    ASSERT_NE(graph, nullptr);
    MLineGraph expected;
    expected.setFont(graph->font());
    expected.setPalette(graph->palette());
    expected.resize(graph->size());
    expected.setHorizontal(false);
    std::vector<double> values(Ui_AppMassCal::POINTS, 0.0);
    values[1] = c.low / c.kg * 100.0;
    expected.setMinMax(values[1]);
    expected.setData(values);
    const auto drawn = [](QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_TRUE(drawn(*graph) == drawn(expected));
}

INSTANTIATE_TEST_SUITE_P(MettlerSizes, OtherCapacity,
                         ::testing::Values(sCapacity{5.0, ",", "0,5", "-0,25000 ≤x≤ 0,25000", " 4,75000 ≤x≤ 5,25000",
                                                     " 0,50000", 0.025, 0.01},
                                           sCapacity{20.0, ".", "2", "-1.00000 ≤x≤ 1.00000", "19.00000 ≤x≤ 21.00000",
                                                     " 2.00000", 0.1, 0.05}));
} // namespace
