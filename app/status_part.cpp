// SPDX-License-Identifier: MIT
#include "app/status_part.h"

namespace {

// Texts measured and kept at most.
constexpr qsizetype kKeptTexts = 64;

} // namespace

StatusPart::StatusPart(QWidget* parent) : DrawnTextLabel(parent) {}

const StatusPart::Hints& StatusPart::hints() const
{
    const auto kept = m_hints.constFind(text());
    if (kept != m_hints.constEnd())
        return *kept;
    // A 65th different text empties the whole table and becomes its first entry.
    if (m_hints.size() >= kKeptTexts)
        m_hints.clear();
    // The QLabel:: calls pass by the overrides below, which would come back here without end.
    return *m_hints.insert(text(), Hints{QLabel::sizeHint(), QLabel::minimumSizeHint()});
}

QSize StatusPart::sizeHint() const
{
    return hints().size;
}

QSize StatusPart::minimumSizeHint() const
{
    return hints().minimum;
}

void StatusPart::lookChanged()
{
    // The text alone is the key, so sizes measured under the old look would still be found.
    m_hints.clear();
}
