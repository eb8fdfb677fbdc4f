#pragma once

#include "store/sqlite/SqlValue.h"

#include <iterator>
#include <memory>
#include <QAnyStringView>
#include <QStringList>
#include <QVariant>
#include <vector>

class ResultTable;

// One row of a query: a value by column name. INTEGER columns come back as 32-bit ints, TEXT as
// QString and NULL as no value. A row keeps its table's values alive; the first row of an empty
// table reads as all NULL rather than crashing a caller that did not look.
class ResultRow
{
public:
    // Invalid when the value is NULL or the row has no such column.
    QVariant value(QAnyStringView column) const;
    bool isNull(QAnyStringView column) const;
    // The fallback for NULL, a missing column or a value that is not an integer.
    int integer(QAnyStringView column, int fallback = 0) const;
    // Empty for NULL or a missing column.
    QString text(QAnyStringView column) const;

    QStringList columns() const;

private:
    friend class ResultTable;
    struct Data;
    ResultRow(std::shared_ptr<const Data> data, qsizetype row) : m_data(std::move(data)), m_row(row) {}
    const SqlValue *cell(QAnyStringView column) const;

    std::shared_ptr<const Data> m_data;
    qsizetype m_row = 0;
};

// The rows a statement returned, in the order it returned them. A statement that failed gives
// a table that is empty and not ok(), so a caller that only iterates does nothing.
class ResultTable
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = ResultRow;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = ResultRow;

        ResultRow operator*() const { return m_table->at(m_row); }
        const_iterator &operator++()
        {
            ++m_row;
            return *this;
        }
        bool operator==(const const_iterator &other) const { return m_row == other.m_row; }

    private:
        friend class ResultTable;
        const_iterator(const ResultTable *table, qsizetype row) : m_table(table), m_row(row) {}
        const ResultTable *m_table;
        qsizetype m_row;
    };

    ResultTable() = default;
    // Row after row, columns.size() values each.
    ResultTable(QStringList columns, std::vector<SqlValue> values);
    static ResultTable failed();

    bool ok() const { return m_ok; }
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    ResultRow at(qsizetype row) const;
    ResultRow first() const { return at(0); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // The same rows, last first (the talk and the alarm reader read lists oldest first).
    ResultTable reversed() const;

private:
    std::shared_ptr<const ResultRow::Data> m_data;
    bool m_ok = true;
};
