#pragma once

#include <QAnyStringView>
#include <QList>
#include <QStringList>
#include <QVariant>

// One row of a query: a value by column name. INTEGER columns come back as 32-bit ints, TEXT as
// QString and NULL as an invalid QVariant.
class ResultRow
{
public:
    ResultRow() = default;
    ResultRow(QStringList columns, QVariantList values)
        : m_columns(std::move(columns)), m_values(std::move(values)) {}

    // Invalid when the value is NULL or the row has no such column.
    QVariant value(QAnyStringView column) const;
    bool isNull(QAnyStringView column) const { return !value(column).isValid(); }
    int integer(QAnyStringView column, int fallback = 0) const;
    QString text(QAnyStringView column) const { return value(column).toString(); }

    const QStringList &columns() const { return m_columns; }
    const QVariantList &values() const { return m_values; }

private:
    QStringList m_columns;
    QVariantList m_values;
};

// The rows a statement returned, in the order it returned them. A statement that failed gives
// a table that is empty and not ok(), so a caller that only iterates does nothing.
class ResultTable
{
public:
    ResultTable() = default;
    static ResultTable failed();

    bool ok() const { return m_ok; }
    qsizetype size() const { return m_rows.size(); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const ResultRow &at(qsizetype index) const { return m_rows.at(index); }
    const ResultRow &first() const { return m_rows.first(); }
    const QList<ResultRow> &rows() const { return m_rows; }
    QList<ResultRow>::const_iterator begin() const { return m_rows.cbegin(); }
    QList<ResultRow>::const_iterator end() const { return m_rows.cend(); }

    // The same rows, last first (the talk and the alarm reader read lists oldest first).
    ResultTable reversed() const;

    void append(ResultRow row) { m_rows.append(std::move(row)); }

private:
    QList<ResultRow> m_rows;
    bool m_ok = true;
};
