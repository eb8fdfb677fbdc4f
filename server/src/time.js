'use strict';
// Date-time texts. The operator side speaks Japan time (UTC+9) for
// maintenance and update announcements; banner windows, memo end dates,
// remote-message send times and chat reply times are local texts (the app
// parses them as local date-times, and tests run on the same machine).

const pad = (n) => String(n).padStart(2, '0');

function fields(d, utc) {
  return utc
    ? [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate(), d.getUTCHours(), d.getUTCMinutes(), d.getUTCSeconds()]
    : [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()];
}

function fmt([y, mo, d, h, mi, s]) {
  return `${y}-${pad(mo)}-${pad(d)} ${pad(h)}:${pad(mi)}:${pad(s)}`;
}

/** "yyyy-MM-dd HH:mm:ss" in Japan time (UTC+9) of the given epoch milliseconds. */
function japanText(ms) {
  return fmt(fields(new Date(ms + 9 * 3600 * 1000), true));
}

/** "yyyy-MM-dd HH:mm:ss" in the machine's local time. */
function localText(ms) {
  return fmt(fields(new Date(ms), false));
}

/** "HH:mm" in local time. */
function hhmm(ms) {
  const d = new Date(ms);
  return `${pad(d.getHours())}:${pad(d.getMinutes())}`;
}

/** Parses "yyyy-MM-dd HH:mm[:ss]" (or "T" separated) as local time; NaN when not a date. */
function parseLocal(text) {
  const m = /^(\d{4})-(\d{1,2})-(\d{1,2})[ T](\d{1,2}):(\d{2})(?::(\d{2}))?$/.exec(String(text || '').trim());
  if (!m) return NaN;
  const d = new Date(+m[1], +m[2] - 1, +m[3], +m[4], +m[5], +(m[6] || 0));
  return d.getTime();
}

module.exports = { japanText, localText, hhmm, parseLocal };
