#pragma once

#include <QString>

#include <algorithm>

// A fixed character array of N places holding a text of at most N-1 characters, as the record
// crossing the library boundary has them. Unicode inside; a longer text is cut to fit.
template <int N> class FixedText {
public:
    FixedText() { m_data[0] = u'\0'; }
    FixedText(const QString& s) { set(s); }
    FixedText& operator=(const QString& s) {
        set(s);
        return *this;
    }
    void set(const QString& s) {
        int n = std::min<int>(int(s.size()), N - 1);
        // A cut between the two halves of a surrogate pair would leave half a character.
        if (n > 0 && n < s.size() && s.at(n - 1).isHighSurrogate())
            --n;
        for (int i = 0; i < n; ++i)
            m_data[i] = s.at(i).unicode();
        m_data[n] = u'\0';
    }
    void clear() { m_data[0] = u'\0'; }
    QString str() const { return QString::fromUtf16(m_data); }
    operator QString() const { return str(); }
    bool isEmpty() const { return m_data[0] == u'\0'; }
    bool operator==(const QString& s) const { return str() == s; }
    static constexpr int capacity() { return N - 1; }

private:
    char16_t m_data[N];
};
