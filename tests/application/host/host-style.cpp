// The "style" panel: every style case of the tests in its place on a "FieldInput" field, so the
// X tests check the sheet's rules on a real screen. A click on a button prints "clicked NAME".
#include "tests/application/host/host-panels.h"
#include "tests/application/support/style-cases.h"

#include <QAbstractButton>
#include <QFrame>
#include <QVariant>

QWidget* BuildStylePanel(QWidget* window, const QStringList& args)
{
    if (!args.isEmpty())
        return nullptr;
    auto* field = new QFrame(window);
    field->setObjectName(QStringLiteral("StyleField"));
    field->setProperty("Tag", QStringList{QStringLiteral("FieldInput")});
    field->setGeometry(0, 0, 800, 480);
    const std::vector<sStyleCase>& cases = StyleCases();
    for (size_t i = 0; i < cases.size(); ++i)
    {
        QWidget* widget = BuildStyleCaseWidget(cases[i]);
        widget->setParent(field);
        widget->setGeometry(StyleCaseGeometry(i));
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
        {
            const std::string name = cases[i].name;
            QObject::connect(button, &QAbstractButton::clicked, [name] { Print("clicked " + name); });
        }
    }
    return field;
}
