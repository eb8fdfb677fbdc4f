'use strict';
// What the operator puts in place of the weather answers, and the weather
// requests as they came (query pairs in their order), for tests and trials.
const ENDPOINTS = ['weather', 'message', 'icon'];

const answers = new Map();
let requests = [];

/** Keeps the answer for the endpoint: { status, text } or { status, json }. */
function set(endpoint, answer) {
  answers.set(endpoint, answer);
}

function clear() {
  answers.clear();
  requests = [];
}

/** Notes the request; the operator's answer when one is set. */
function take(endpoint, pairs) {
  requests.push({ endpoint, query: pairs.map(([k, v]) => [k, v]) });
  const answer = answers.get(endpoint);
  if (!answer) return null;
  if (answer.json !== undefined) return { status: answer.status, body: answer.json };
  return { status: answer.status, text: answer.text };
}

function seen() {
  return requests;
}

module.exports = { ENDPOINTS, set, clear, take, seen };
