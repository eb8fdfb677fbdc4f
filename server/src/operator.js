'use strict';
// Maintenance and update announcements, steered by the admin API and read by
// the status endpoint and the answer envelope of every other API endpoint.
const { japanText } = require('./time');

class Operator {
  constructor(store, clock = Date.now) {
    this.store = store;
    this.now = clock;
  }

  _get(kind) {
    const a = this.store.state[kind];
    if (a && kind === 'maintenance' && a.end_ms !== undefined && this.now() >= a.end_ms) {
      this.store.state[kind] = null; // over: forget it
      this.store.save();
      return null;
    }
    return a;
  }

  /** kind "maintenance" or "update"; seconds ahead (0 = at once). */
  announce(kind, { seconds = 0, durationSeconds = 3600, os = '2', httpStatus = 200 } = {}) {
    const begin = this.now() + seconds * 1000;
    const a = { begin_ms: begin, os: String(os), http_status: httpStatus };
    if (kind === 'maintenance') a.end_ms = begin + durationSeconds * 1000;
    this.store.state[kind] = a;
    this.store.save();
    return this.describe(kind);
  }

  clear(kind) {
    this.store.state[kind] = null;
    this.store.save();
  }

  describe(kind) {
    const a = this._get(kind);
    if (!a) return null;
    const out = { begin_time: japanText(a.begin_ms), os: a.os, active: this.now() >= a.begin_ms, http_status: a.http_status };
    if (a.end_ms !== undefined) out.end_time = japanText(a.end_ms);
    return out;
  }

  /** The special answer for a request from platform `os`, or null: { message, status }. */
  special(os) {
    const osText = os === undefined || os === null || os === '' ? '0' : String(os);
    const applies = (a) => a && this.now() >= a.begin_ms && (a.os === '2' || a.os === osText);
    const m = this._get('maintenance');
    if (applies(m)) return { message: 'maintenance', status: m.http_status || 200, plain: 'mente' };
    const u = this._get('update');
    if (applies(u)) return { message: 'update-version', status: u.http_status || 200, plain: 'update' };
    return null;
  }

  /** data of /api/2/maintenance/status.php. */
  statusData() {
    const nowText = japanText(this.now());
    const maintenance = { now_time: nowText };
    const update = { now_time: nowText };
    const m = this._get('maintenance');
    if (m) Object.assign(maintenance, { begin_time: japanText(m.begin_ms), end_time: japanText(m.end_ms), now_time: nowText, os: m.os });
    const u = this._get('update');
    if (u) Object.assign(update, { begin_time: japanText(u.begin_ms), now_time: nowText, os: u.os });
    return { maintenance, update };
  }
}

module.exports = { Operator };
