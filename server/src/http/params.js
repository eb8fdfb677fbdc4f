'use strict';
// Reading query and form values; a malformed value is refused with 400.
const { HttpError, pairsObject } = require('./respond');

function params(pairs) {
  return pairsObject(pairs);
}

function number(form, name, min, max) {
  const text = form[name];
  if (text === undefined || text.trim() === '') throw new HttpError(400, `${name} is missing`);
  const n = Number(text);
  if (!Number.isFinite(n) || n < min || n > max) throw new HttpError(400, `${name} must be a number from ${min} to ${max}`);
  return n;
}

function integer(form, name, { min = -(2 ** 31), max = 2 ** 31 - 1, fallback } = {}) {
  const text = form[name];
  if ((text === undefined || text === '') && fallback !== undefined) return fallback;
  if (text === undefined || !/^-?\d+$/.test(text.trim())) throw new HttpError(400, `${name} must be a whole number`);
  const n = Number(text.trim());
  if (n < min || n > max) throw new HttpError(400, `${name} must be from ${min} to ${max}`);
  return n;
}

module.exports = { params, number, integer };
