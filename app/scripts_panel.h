#pragma once

#include "app/panel_frame.h"

#include <QString>
#include <optional>

class QListWidget;
class QPushButton;

namespace huevane {
struct ScriptSearch;
}

// The Scripts panel (Panel6): the demo scripts found (ListBox2), one row
// each, and "Refresh list" (Button5) under them.
class ScriptsPanel : public PanelFrame
{
    Q_OBJECT
public:
    explicit ScriptsPanel(QWidget* parent);

    // Lists what search found; a cut list ends in a line that says so, which
    // can be neither selected nor run.
    void showScripts(const huevane::ScriptSearch& search);
    // The file of the selected script, if one is selected.
    std::optional<QString> chosenScript() const;

Q_SIGNALS:
    // The selection changed, by pointer or keyboard.
    void scriptChosen();
    void refreshClicked();

private:
    QListWidget* m_list;
    QPushButton* m_refresh;
};
