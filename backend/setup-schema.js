// Creates the game's record classes, or adds what they lack, with the master key over loopback.
// Safe to run on every start: existing fields are left alone, class-level permissions are set anew.
'use strict';
const fs = require('fs');
const path = require('path');

const dataDir = process.env.DRIFTBLADE_BACKEND_DATA || path.join(__dirname, '.data');
const keys = JSON.parse(fs.readFileSync(path.join(dataDir, 'keys.json'), 'utf8'));
const schema = JSON.parse(fs.readFileSync(path.join(__dirname, 'schema.json'), 'utf8'));
const base = `http://127.0.0.1:${keys.port}/parse/schemas/`;
const headers = {
  'X-Parse-Application-Id': keys.appId,
  'X-Parse-Master-Key': keys.masterKey,
  'Content-Type': 'application/json',
};

async function call(method, className, body) {
  const res = await fetch(base + encodeURIComponent(className), {
    method,
    headers,
    body: body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(15000),
  });
  const text = await res.text();
  let json = {};
  try {
    json = JSON.parse(text);
  } catch (e) {
    json = {};
  }
  return { status: res.status, json };
}

async function ensure(className, fields) {
  const found = await call('GET', className);
  const classLevelPermissions = schema.classLevelPermissions;
  if (found.status === 200) {
    const missing = {};
    for (const [name, def] of Object.entries(fields)) {
      const have = found.json.fields && found.json.fields[name];
      if (!have) missing[name] = def;
      else if (have.type !== def.type) throw new Error(`${className}.${name} is ${have.type}, not ${def.type}`);
    }
    const put = await call('PUT', className, { className, fields: missing, classLevelPermissions });
    if (put.status !== 200) throw new Error(`update of ${className} failed (${put.status} ${put.json.error || ''})`);
    return Object.keys(missing).length ? `${className}: added ${Object.keys(missing).join(', ')}` : `${className}: ok`;
  }
  if (found.status !== 400 || found.json.code !== 103)
    throw new Error(`reading ${className} failed (${found.status} ${found.json.error || ''})`);
  const post = await call('POST', className, { className, fields, classLevelPermissions });
  if (post.status !== 200 && post.status !== 201)
    throw new Error(`creation of ${className} failed (${post.status} ${post.json.error || ''})`);
  return `${className}: created`;
}

(async () => {
  for (const [className, fields] of Object.entries(schema.classes)) console.log(`schema: ${await ensure(className, fields)}`);
})().catch(e => {
  console.error(`schema: ${e.message}`);
  process.exit(1);
});
