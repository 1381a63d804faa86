// SPDX-License-Identifier: MIT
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
// each, and "Refresh list" (Button5) under them. A row shows the script's
// name, or its folder and name where another script has the same name
// ("closeups/head"); its tooltip gives the file. The panel's tooltip says
// which folder is listed.
class ScriptsPanel : public PanelFrame
{
    Q_OBJECT
public:
    explicit ScriptsPanel(QWidget* parent);

    // Lists what search found below folder; a cut list ends in a line that
    // says so, which can be neither selected nor run, shortened to the
    // list's width with its whole text in its tooltip.
    void showScripts(const QString& folder, const huevane::ScriptSearch& search);
    // The folder listed.
    const QString& folder() const { return m_folder; }
    // The file of the selected script, if one is selected.
    std::optional<QString> chosenScript() const;
    // The row of the script at file, or its bare name when it is not listed.
    QString scriptName(const QString& file) const;
    // Selects the row of the script at file, or none when it is not listed,
    // without reporting a choice; the keyboard's row stays where it is.
    void selectScript(const QString& file);

Q_SIGNALS:
    // The selection changed, by pointer or keyboard.
    void scriptChosen();
    void refreshClicked();

private:
    QListWidget* m_list;
    QPushButton* m_refresh;
    QString m_folder;
};
