// Questions asked of the browser compatibility data: is a feature on the
// standards track and neither deprecated nor experimental, and since when do
// all three browser engines ship it without a prefix or a flag.
import bcd from '@mdn/browser-compat-data' with { type: 'json' };

export { bcd };

const ENGINES = ['chrome', 'firefox', 'safari'];

function releaseDate(browser, version) {
  if (typeof version !== 'string') return null;
  const release = bcd.browsers[browser].releases[version.replace(/^\u2264/, '')];
  return release?.release_date ?? null;
}

// The date (YYYY-MM-DD) from which every engine supports the feature, or null
// when one of them does not (or only behind a prefix, flag or other name).
export function supportedSince(compat) {
  let latest = '';
  for (const engine of ENGINES) {
    // Early support that was partial (say, on HTML documents only) or that
    // moved to another interface still served web pages, so it dates the
    // feature as long as the engine ships it in full today.
    const statements = [compat?.support?.[engine] ?? []]
      .flat()
      .filter((s) => s.version_added && !s.prefix && !s.alternative_name && !s.flags);
    if (!statements.some((s) => !s.partial_implementation && !s.version_removed)) return null;
    const dates = statements
      .map((s) => releaseDate(engine, s.version_added))
      .filter(Boolean)
      .sort();
    if (dates.length === 0) return null;
    if (dates[0] > latest) latest = dates[0];
  }
  return latest;
}

export function isCurrentStandard(compat) {
  const status = compat?.status;
  return Boolean(status?.standard_track && !status.deprecated && !status.experimental);
}

// A standard feature that all engines have shipped before the cut-off date.
export function isEstablished(compat, cutoff) {
  if (!isCurrentStandard(compat)) return false;
  const since = supportedSince(compat);
  return since !== null && since < cutoff;
}
