import QtQuick
import Lumora.talk

// A schedule's seal by its index (10: no seal of its own), as the cards and the strip draw it.
TalkGlyph {
    required property int seal
    glyph: ["🎂", "💇", "📚", "🥂", "✈️", "⭐", "💼", "🛍️", "🏥", "💕", "📅"][Math.max(0, Math.min(10, seal))]
}
