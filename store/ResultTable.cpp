#include "ResultTable.h"

#include <algorithm>

QVariant ResultRow::value(QAnyStringView column) const
{
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (QAnyStringView::compare(m_columns.at(i), column) == 0)
            return m_values.value(i);
    }
    return {};
}

int ResultRow::integer(QAnyStringView column, int fallback) const
{
    const QVariant v = value(column);
    return v.isValid() ? v.toInt() : fallback;
}

ResultTable ResultTable::failed()
{
    ResultTable table;
    table.m_ok = false;
    return table;
}

ResultTable ResultTable::reversed() const
{
    ResultTable copy = *this;
    std::reverse(copy.m_rows.begin(), copy.m_rows.end());
    return copy;
}
