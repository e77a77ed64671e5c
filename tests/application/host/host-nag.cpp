// The "nag" panel: the prompt panel where the window shows it (the input stack at x 528, 8 point)
// on the black desktop, with one prompt raised at the start whose callback prints each answer
// ("answer N"); every change_input is printed ("change_input N").
//
//   hvx7300-panel-host nag TYPE TEXT [PERCENT]
#include "application/panels/input-nag.h"
#include "tests/application/host/host-panels.h"

#include <QFont>
#include <string>

namespace
{
// The asking screen: it only reports what it was answered.
class cHostAsker
{
public:
    void Answer(NagButtonResponse response) { Print("answer " + std::to_string(response)); }
};
} // namespace

QWidget* BuildNagPanel(QWidget* window, const QStringList& args)
{
    if (args.size() < 2 || args.size() > 3)
        return nullptr;
    bool ok = false;
    const int type = args[0].toInt(&ok);
    if (!ok)
        return nullptr;
    int percent = 0;
    if (args.size() == 3 && (percent = args[2].toInt(&ok), !ok))
        return nullptr;

    auto* desktop = new QWidget(window);
    desktop->setObjectName(QStringLiteral("Desktop"));
    desktop->setGeometry(0, 0, 800, 480);
    auto* stack = new QWidget(desktop);
    stack->setGeometry(528, 0, 272, 480);
    QFont font = stack->font();
    font.setPointSize(8);
    stack->setFont(font);
    auto* nag = new InputNag(stack);
    QObject::connect(nag, &InputNag::change_input,
                     [](Ui::eInput input) { Print("change_input " + std::to_string(input)); });

    static cHostAsker asker;
    ShowNag(args[1], static_cast<NagButtonType>(type), &asker, &cHostAsker::Answer);
    if (args.size() == 3)
        nag->set_progress_bar(percent);
    return desktop;
}
