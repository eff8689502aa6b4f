// The WebAssembly module and the conversions at its edge. The module's
// strings are bytes: one character per byte (U+0000-U+00FF), as the desktop
// keeps sources and program output; texts meant as UTF-8 (check files, case
// names) are converted here.
export async function loadCore() {
  if (typeof globalThis.QuorbelCore !== 'function')
    throw new Error('quorbel.js did not load');
  return globalThis.QuorbelCore();
}

// Bytes (Uint8Array) to a byte string and back.
export function bytesToBinary(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 8192)
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
  return text;
}
export function binaryToBytes(text) {
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) {
    const c = text.charCodeAt(i);
    bytes[i] = c > 0xff ? 0x3f : c; // what Latin-1 cannot hold becomes '?'
  }
  return bytes;
}
export const utf8ToBinary = (text) => bytesToBinary(new TextEncoder().encode(text));
export const binaryToUtf8 = (text) => new TextDecoder().decode(binaryToBytes(text));

export const hex2 = (v) => (v & 0xff).toString(16).toUpperCase().padStart(2, '0');
export const hex4 = (v) => (v & 0xffff).toString(16).toUpperCase().padStart(4, '0');

// base64url of bytes, for the page address.
export function toBase64Url(bytes) {
  return btoa(bytesToBinary(bytes)).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}
export function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1)
    throw new Error('not base64url');
  const padded = text.replace(/-/g, '+').replace(/_/g, '/') + '==='.slice((text.length + 3) % 4);
  return Uint8Array.from(atob(padded), (c) => c.charCodeAt(0));
}
