'use strict';
// POST /api/2/t_user_ad.php — advertising identifiers; the app
// does not read the answer.
const { envelope, errorEnvelope, pairsObject } = require('../http/respond');
const { localText } = require('../time');

module.exports = {
  method: 'POST',
  special: false,
  handle: ({ store, pairs }) => {
    const form = pairsObject(pairs);
    const entry = store.findByUserId(form.user_id);
    if (!entry) return { status: 400, body: errorEnvelope('unknown user_id') };
    entry.ad = { advertising_id: form.advertising_id || (entry.ad && entry.ad.advertising_id) || '', idfa: form.idfa || (entry.ad && entry.ad.idfa) || '' };
    store.noteForm(entry, 'ad', pairs, localText(Date.now()));
    store.save();
    return { body: envelope({}) };
  },
};
