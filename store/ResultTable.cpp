/*
 * Holds a query's answer in memory and reads cells from it by column name. A table and the rows
 * taken from it share one constant block of data, so handing out a row copies no cells. Lookups
 * that find nothing give a default instead of failing, so callers check ok() to tell a failed
 * query from an empty one.
 */
#include "store/ResultTable.h"

// Cells lie row after row in one vector: with 3 columns, row 2, column 1 is at 2 * 3 + 1 = 7.
struct ResultRow::Data
{
    QStringList columns;
    std::vector<SqlValue> values;
};

// Names are compared case-sensitively, and the first of two equal names wins. The pointer is valid
// only while the shared data lives.
const SqlValue *ResultRow::cell(QAnyStringView column) const
{
    if (!m_data)
        return nullptr;
    const qsizetype width = m_data->columns.size();
    for (qsizetype i = 0; i < width; ++i) {
        if (QAnyStringView::compare(m_data->columns.at(i), column) == 0)
            return &m_data->values[m_row * width + i];
    }
    return nullptr;
}

QVariant ResultRow::value(QAnyStringView column) const
{
    const SqlValue *v = cell(column);
    return v ? toVariant(*v) : QVariant();
}

// A column that does not exist counts as null too.
bool ResultRow::isNull(QAnyStringView column) const
{
    const SqlValue *v = cell(column);
    return !v || std::holds_alternative<std::monostate>(*v);
}

int ResultRow::integer(QAnyStringView column, int fallback) const
{
    const SqlValue *v = cell(column);
    if (!v)
        return fallback;
    if (const int *number = std::get_if<int>(v))
        return *number;
    // Text is converted where it can be: "12" gives 12, "abc" the fallback.
    bool ok = false;
    const int number = toVariant(*v).toInt(&ok);
    return ok ? number : fallback;
}

QString ResultRow::text(QAnyStringView column) const
{
    const SqlValue *v = cell(column);
    if (!v)
        return {};
    if (const QString *text = std::get_if<QString>(v))
        return *text;
    return toVariant(*v).toString();
}

QStringList ResultRow::columns() const
{
    return m_data ? m_data->columns : QStringList();
}

ResultTable::ResultTable(QStringList columns, std::vector<SqlValue> values)
    : m_data(std::make_shared<const ResultRow::Data>(ResultRow::Data{std::move(columns), std::move(values)}))
{
}

ResultTable ResultTable::failed()
{
    ResultTable table;
    table.m_ok = false;
    return table;
}

qsizetype ResultTable::size() const
{
    // The column check also prevents a division by zero below.
    if (!m_data || m_data->columns.isEmpty())
        return 0;
    return qsizetype(m_data->values.size()) / m_data->columns.size();
}

ResultRow ResultTable::at(qsizetype row) const
{
    if (row < 0 || row >= size())
        return {nullptr, 0};
    return {m_data, row};
}

// Whole rows are copied in reverse, keeping the cell order within each. An empty table returns
// itself, so a failed one stays failed.
ResultTable ResultTable::reversed() const
{
    if (isEmpty())
        return *this;
    const qsizetype width = m_data->columns.size();
    std::vector<SqlValue> values;
    values.reserve(m_data->values.size());
    for (qsizetype row = size() - 1; row >= 0; --row) {
        const auto start = m_data->values.begin() + row * width;
        values.insert(values.end(), start, start + width);
    }
    return {m_data->columns, std::move(values)};
}
