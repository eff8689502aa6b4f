// Bundles the page into the site folder (argument): app.js from src/ with
// esbuild, the static files beside it, and the service worker with the list
// of every file and a version made from their contents.
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { copyFileSync, readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const site = process.argv[2];
if (!site) {
  console.error('usage: node tools/build-site.mjs SITE_FOLDER');
  process.exit(2);
}

await build({
  entryPoints: ['src/main.js'],
  bundle: true,
  format: 'esm',
  minify: true,
  target: ['es2020'],
  outfile: join(site, 'app.js'),
  logLevel: 'warning',
});
for (const file of ['index.html', 'style.css', 'manifest.webmanifest'])
  copyFileSync(join('src', file), join(site, file));
copyFileSync('../data/icons/org.vexlab.Vantle.svg', join(site, 'icon.svg'));
// RE2 for the check files' patterns, as npm's re2-wasm ships it.
for (const file of ['re2.js', 're2.wasm'])
  copyFileSync(join('node_modules/re2-wasm/build/wasm', file), join(site, file));

const skip = new Set(['sw.js', 'quorbel-help-export.js']);
const files = readdirSync(site).filter((f) => !skip.has(f) && statSync(join(site, f)).isFile()
  && !f.endsWith('.toml')).sort();
const hash = createHash('sha256');
for (const f of files) hash.update(f).update(readFileSync(join(site, f)));
const version = hash.digest('hex').slice(0, 16);
const worker = readFileSync('src/sw.js', 'utf8')
  .replace('__VERSION__', version)
  .replace('__FILES__', JSON.stringify(['./', ...files.filter((f) => f !== 'index.html')]));
writeFileSync(join(site, 'sw.js'), worker);

let total = 0;
for (const f of readdirSync(site)) if (statSync(join(site, f)).isFile()) total += statSync(join(site, f)).size;
console.log(`site: ${files.length + 1} files, ${(total / 1024).toFixed(0)} KB`);
