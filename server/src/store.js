'use strict';
// A small on-disk store: one JSON file, written whole (temp file + rename)
// after every change, so a crash never leaves half a file. Holds the users
// (records kept per uuid, user ids in order, take-over codes), the take-over
// passwords, the contact-form posts and the operator state that the admin
// API steers.
const fs = require('node:fs');
const path = require('node:path');
const crypto = require('node:crypto');

const FILE = 'store.json';
const { notices } = require('../data/notices.json');

function emptyState() {
  return {
    next_user_id: 1,
    users: [], // { record, registration_fields: [[k, v]...], forms: [{ at, kind, fields }] }
    passwords: [], // { user_password_id, user_id, salt, hash, entry_date }
    next_password_id: 1,
    notice_total: null, // null: the number of committed notices
    remote_messages: [],
    next_remote_id: 1,
    maintenance: null, // { begin_ms, end_ms, os, http_status }
    update: null, // { begin_ms, os, http_status }
    contacts: [],
    banners: null, // null: the banner set the server started with
  };
}

// The members of a user record, all strings, in the order the app knows them.
const USER_MEMBERS = [
  'user_id', 'uuid', 'device_token', 'device_name', 'app_version', 'last_name', 'first_name',
  'passwd', 'is_tutofinish', 'birth_m', 'birth_d', 'color', 'food', 'name', 'birthday', 'holiday',
  'is_ios', 'entry_date', 'lastaccess', 'is_push', 'free_ticket', 'buy_ticket', 'candy', 'coin',
  'chara_id', 'is_active',
];

// Take-over codes: letters and digits without look-alikes.
const CODE_CHARS = 'ABCDEFGHJKLMNPQRSTUVWXYZ23456789';

class Store {
  // defaults.banners: the banner set served while the admin API has set none.
  constructor(dir, defaults = {}) {
    this.dir = dir;
    this.defaultBanners = defaults.banners || { banner: [] };
    this.file = path.join(dir, FILE);
    fs.mkdirSync(dir, { recursive: true });
    this.state = this._load();
  }

  _load() {
    let text;
    try {
      text = fs.readFileSync(this.file, 'utf8');
    } catch {
      return emptyState();
    }
    try {
      return Object.assign(emptyState(), JSON.parse(text));
    } catch {
      // Keep the unreadable file for a look instead of writing over it.
      const aside = `${this.file}.unreadable-${Date.now()}`;
      fs.renameSync(this.file, aside);
      console.error(`store: ${this.file} is not JSON; moved it to ${aside} and started empty`);
      return emptyState();
    }
  }

  save() {
    const tmp = `${this.file}.${process.pid}.tmp`;
    fs.writeFileSync(tmp, JSON.stringify(this.state, null, 1));
    fs.renameSync(tmp, this.file);
  }

  reset() {
    this.state = emptyState();
    this.save();
  }

  // ---- users -------------------------------------------------------------

  users() {
    return this.state.users;
  }

  findByUuid(uuid) {
    if (!uuid) return null;
    return this.state.users.find((u) => u.record.uuid === uuid) || null;
  }

  findByUserId(userId) {
    if (userId === undefined || userId === null || userId === '') return null;
    return this.state.users.find((u) => u.record.user_id === String(userId)) || null;
  }

  findByCode(code) {
    if (!code) return null;
    return this.state.users.find((u) => u.record.passwd === code) || null;
  }

  _newCode() {
    for (;;) {
      let code = '';
      const bytes = crypto.randomBytes(8);
      for (const b of bytes) code += CODE_CHARS[b % CODE_CHARS.length];
      if (!this.findByCode(code)) return code;
    }
  }

  /** Creates a user for the uuid (a fresh uuid when empty); returns the entry. */
  createUser(uuid, now) {
    const record = {};
    for (const m of USER_MEMBERS) record[m] = '';
    Object.assign(record, {
      user_id: String(this.state.next_user_id++),
      uuid: uuid || crypto.randomUUID(),
      passwd: this._newCode(),
      is_tutofinish: '0',
      is_ios: '0',
      entry_date: now,
      lastaccess: now,
      is_push: '1',
      free_ticket: '0',
      buy_ticket: '0',
      candy: '0',
      coin: '0',
      chara_id: '1',
      is_active: '1',
    });
    const entry = { record, registration_fields: [], forms: [] };
    this.state.users.push(entry);
    return entry;
  }

  /** Notes a raw form (pairs in the order received) on the user's history. */
  noteForm(entry, kind, pairs, now) {
    entry.forms.push({ at: now, kind, fields: pairs });
    if (entry.forms.length > 50) entry.forms.splice(0, entry.forms.length - 50);
  }

  // ---- take-over passwords ----------------------------------------------
  // The user's own password is kept only as a salted scrypt hash.

  passwordOf(userId) {
    return this.state.passwords.find((p) => p.user_id === String(userId)) || null;
  }

  setUserPassword(entry, userPasswd, now) {
    let rec = this.passwordOf(entry.record.user_id);
    if (!rec) {
      rec = { user_password_id: String(this.state.next_password_id++), user_id: entry.record.user_id, entry_date: now };
      this.state.passwords.push(rec);
    }
    rec.salt = crypto.randomBytes(16).toString('hex');
    rec.hash = scrypt(userPasswd, rec.salt);
    return rec;
  }

  /** True when the account has a password and `userPasswd` is it. */
  checkUserPassword(entry, userPasswd) {
    const rec = this.passwordOf(entry.record.user_id);
    if (!rec || !rec.hash || typeof userPasswd !== 'string' || userPasswd === '') return false;
    const expected = Buffer.from(rec.hash, 'hex');
    const given = Buffer.from(scrypt(userPasswd, rec.salt), 'hex');
    return expected.length === given.length && crypto.timingSafeEqual(expected, given);
  }

  /** The password record as the app reads it; `userPasswd` is what the caller itself sent. */
  passwordAnswer(entry, userPasswd = '') {
    const rec = this.passwordOf(entry.record.user_id);
    if (!rec) return null;
    return { user_password_id: rec.user_password_id, user_id: rec.user_id, passwd: entry.record.passwd, user_passwd: userPasswd, entry_date: rec.entry_date };
  }

  // ---- operator content ---------------------------------------------------

  noticeTotal() {
    return this.state.notice_total === null ? notices.length : this.state.notice_total;
  }

  addRemoteMessage({ send_time, image = null, top_message = null, bottom_message = null }) {
    const message = { remote_messages_id: String(this.state.next_remote_id++), send_time, image, top_message, bottom_message };
    this.state.remote_messages.push(message);
    this.save();
    return message;
  }

  bannerSet() {
    return this.state.banners || this.defaultBanners;
  }

  setBanners(set) {
    this.state.banners = set;
    this.save();
  }

  addContact(contact) {
    this.state.contacts.push(contact);
    if (this.state.contacts.length > 200) this.state.contacts.splice(0, this.state.contacts.length - 200);
    this.save();
  }
}

function scrypt(text, salt) {
  return crypto.scryptSync(String(text), salt, 32).toString('hex');
}

module.exports = { Store };
