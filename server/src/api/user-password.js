'use strict';
// POST /api/2/t_user_password.php — the take-over service.
// Form: uuid, then passwd, user_passwd, setting, confirm, takeover as sent.
// Answer: { t_user: [TUser], t_user_password: [TUserPassword] } beside
// `message` and `error`.
// - setting "1": sets the password of the device's own account.
// - confirm "1": the account whose take-over code is `passwd` and whose
//   password is `user_passwd`; a mismatch is refused with HTTP 403, which the
//   app treats as a failed post and stays on its input page.
// - takeover "1": the same check; a mismatch answers empty arrays.
// - none of them: the device's own account and its password record.
// The password itself is never sent back: answers carry the one the caller
// just sent, or "".
const { pairsObject } = require('../http/respond');
const { localText } = require('../time');

const restore = (users, passwords, extra = {}) => ({ message: '', error: false, ...extra, t_user: users, t_user_password: passwords });

module.exports = {
  method: 'POST',
  special: false,
  handle: ({ store, pairs }) => {
    const form = pairsObject(pairs);
    const now = localText(Date.now());
    const me = store.findByUuid(form.uuid);

    if (form.setting === '1') {
      if (!me || !form.user_passwd) return { status: 400, body: restore([], [], { message: 'unknown uuid or empty user_passwd', error: true }) };
      store.setUserPassword(me, form.user_passwd, now);
      store.noteForm(me, 'password-setting', pairs.map(([k, v]) => [k, k === 'user_passwd' ? '***' : v]), now);
      store.save();
      return { body: restore([me.record], [store.passwordAnswer(me, form.user_passwd)]) };
    }

    if (form.confirm === '1' || form.takeover === '1') {
      const old = store.findByCode(form.passwd);
      if (!old || !store.checkUserPassword(old, form.user_passwd)) {
        if (form.takeover === '1') return { body: restore([], [], { message: 'no such account' }) };
        return { status: 403, body: restore([], [], { message: 'take-over code or password does not match', error: true }) };
      }
      if (form.takeover === '1') {
        old.record.lastaccess = now;
        store.noteForm(old, 'password-takeover', [['uuid', form.uuid || '']], now);
        store.save();
      }
      return { body: restore([old.record], [store.passwordAnswer(old, form.user_passwd)]) };
    }

    if (!me) return { body: restore([], []) };
    const rec = store.passwordAnswer(me);
    return { body: restore([me.record], rec ? [rec] : []) };
  },
};
