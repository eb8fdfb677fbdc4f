'use strict';
// POST /api/2/user/user.php: registration, profile updates and record requests.
// Three kinds of posts reach this path; they are told apart by their form:
// - a profile update (direct form post) always begins with `device_token`;
// - a record request (TutoFinish, ChangeCharaId) carries `chara_id` or
//   `is_tutofinish` and does not begin with `device_token`;
// - anything else is the registration (POST_Request with the answer check).
// Registration answers with the envelope, data.user = [TUser]; the two
// direct kinds answer with a bare JSON array of TUser (a profile update gets
// the plain "mente" / "update" during a maintenance / a required update).
const { envelope, pairsObject } = require('../http/respond');
const { localText } = require('../time');

const UPDATABLE = [
  'device_token', 'device_name', 'app_version', 'is_ios', 'is_push', 'last_name', 'first_name',
  'birth_m', 'birth_d', 'color', 'food', 'chara_id', 'is_tutofinish',
];

function kindOf(pairs) {
  if (pairs.length > 0 && pairs[0][0] === 'device_token') return 'profile';
  const keys = new Set(pairs.map(([k]) => k));
  if (keys.has('chara_id') || keys.has('is_tutofinish')) return 'record';
  return 'register';
}

function apply(store, entry, form) {
  const r = entry.record;
  for (const m of UPDATABLE) {
    if (form[m] !== undefined && form[m] !== '') r[m] = String(form[m]);
  }
  if (form.passwd !== undefined && form.passwd !== '' && !form.takeover) {
    const other = store.findByCode(form.passwd);
    if (!other || other === entry) r.passwd = String(form.passwd);
  }
  if (r.last_name || r.first_name) r.name = `${r.last_name}${r.first_name}`;
  if (r.birth_m && r.birth_d) r.birthday = `${r.birth_m}月${r.birth_d}日`;
}

module.exports = {
  method: 'POST',
  special: false, // each kind of post answers an announcement in its own way
  handle: ({ store, operator, pairs, req }) => {
    const form = pairsObject(pairs);
    const kind = kindOf(pairs);
    const now = localText(Date.now());
    const special = operator.special(req.headers.os);

    if (kind === 'register') {
      if (special) return { status: special.status, body: { message: special.message, error: true, data: {} } };
      const entry = store.findByUuid(form.uuid) || store.createUser(form.uuid, now);
      apply(store, entry, form);
      entry.record.lastaccess = now;
      entry.registration_fields = pairs;
      store.noteForm(entry, 'register', pairs, now);
      store.save();
      return { body: envelope({ user: [entry.record] }) };
    }

    // Profile updates know the plain answers; a record request reads only an
    // array of records, so it is served as usual.
    if (special && kind === 'profile') return { text: special.plain };

    if (form.takeover) {
      // A take-over needs the account's code (`passwd`) and its password
      // (`takeover`); the code alone must not hand an account over.
      const old = store.findByCode(form.passwd);
      if (!old || !store.checkUserPassword(old, form.takeover)) return { body: [] };
      store.noteForm(old, 'takeover', pairs.map(([k, v]) => [k, k === 'takeover' ? '***' : v]), now);
      old.record.lastaccess = now;
      store.save();
      return { body: [old.record] };
    }

    let entry = store.findByUuid(form.uuid) || (!form.uuid ? store.findByUserId(form.user_id) : null);
    // A device the server has not seen yet (its store was reset) gets a record.
    if (!entry) entry = store.createUser(form.uuid, now);
    apply(store, entry, form);
    entry.record.lastaccess = now;
    store.noteForm(entry, kind, pairs, now);
    store.save();
    return { body: [entry.record] };
  },
};
