'use strict';
// POST /api/2/download.php — the list of asset bundles the app keeps cached.
// The app maps the answer by field name, so the eight arrays stand at the top
// level (and again under `data`, beside `message` and `error`). The files
// themselves are served under /assets/ (made by tools/make-content).
const downloads = require('../../data/downloads.json');

module.exports = {
  method: 'POST',
  special: false,
  handle: () => {
    const list = {};
    for (const k of ['avatars', 'gachas', 'stamps', 'profiles', 'bgms', 'voices', 'event_master_ids', 'open_event_datas']) {
      list[k] = downloads[k] || [];
    }
    return { body: { message: '', error: false, ...list, data: list } };
  },
};
