'use strict';
// GET /api/2/remote_message/remote_message.php?uuid=&send_time= — the queued
// remote messages whose send time is not before the app's first request.
const { envelope, HttpError } = require('../http/respond');
const { params } = require('../http/params');
const { parseLocal } = require('../time');
const { contentUrl, CONTENT_PREFIX } = require('../content/catalogue');

const picture = (image, base) => (image && image.startsWith(CONTENT_PREFIX) ? contentUrl(base, image.slice(CONTENT_PREFIX.length)) : image);

module.exports = {
  method: 'GET',
  handle: ({ pairs, store, base }) => {
    const since = parseLocal(params(pairs).send_time);
    if (Number.isNaN(since)) throw new HttpError(400, 'send_time must be "yyyy-MM-dd HH:mm:ss"');
    const remote_messages = store.state.remote_messages
      .filter((m) => parseLocal(m.send_time) >= since)
      .map(({ remote_messages_id, send_time, image, top_message, bottom_message }) => ({ remote_messages_id, send_time, image: picture(image, base), top_message, bottom_message }));
    return { body: envelope({ remote_messages }) };
  },
};
