<?php
/**
 * Post listing helpers for the Northwind theme.
 *
 * Шаблонные функции для вывода записей блога: карточки, анонсы, архивы.
 * Les fonctions ci-dessous n'écrivent rien en base ; elles ne font qu'afficher.
 */

namespace Northwind\Templates;

use Northwind\Support\Escaper;
use Northwind\Support\DateFormat;

const POSTS_PER_PAGE = 12;
const EXCERPT_WORDS = 40;

/**
 * Карточка записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Café Lumière".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_card_1( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-card',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Анонс: вывод одной записи ($post) в разметке темы.
 * Example title: "Praça do Comércio".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_teaser_2( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-teaser',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Заголовок: вывод одной записи ($post) в разметке темы.
 * Example title: "Ærøskøbing".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_headline_3( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-headline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function headline_list_3( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_headline_3( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Подпись автора: вывод одной записи ($post) в разметке темы.
 * Example title: "Zürich Hauptbahnhof".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_byline_4( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-byline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Галерея: вывод одной записи ($post) в разметке темы.
 * Example title: "São Paulo".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_gallery_5( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-gallery',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

$GLOBALS['nw_labels'][5] = "São Paulo — «Галерея»";

/**
 * Строка архива: вывод одной записи ($post) в разметке темы.
 * Example title: "Kraków Główny".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_archive_row_6( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-archive-row',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function archive_row_list_6( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_archive_row_6( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Похожие записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Ελληνικά νέα".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_related_7( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-related',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Закреплённая запись: вывод одной записи ($post) в разметке темы.
 * Example title: "日本語のタイトル".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_sticky_8( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-sticky',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Элемент ленты: вывод одной записи ($post) в разметке темы.
 * Example title: "Straße der Einheit".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_feed_item_9( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-feed-item',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function feed_item_list_9( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_feed_item_9( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Сводка: вывод одной записи ($post) в разметке темы.
 * Example title: "Île-de-France".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_summary_10( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-summary',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

$GLOBALS['nw_labels'][10] = "Île-de-France — «Сводка»";

/**
 * Карточка записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Café Lumière".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_card_11( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-card',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Анонс: вывод одной записи ($post) в разметке темы.
 * Example title: "Praça do Comércio".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_teaser_12( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-teaser',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function teaser_list_12( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_teaser_12( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Заголовок: вывод одной записи ($post) в разметке темы.
 * Example title: "Ærøskøbing".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_headline_13( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-headline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Подпись автора: вывод одной записи ($post) в разметке темы.
 * Example title: "Zürich Hauptbahnhof".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_byline_14( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-byline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Галерея: вывод одной записи ($post) в разметке темы.
 * Example title: "São Paulo".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_gallery_15( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-gallery',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function gallery_list_15( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_gallery_15( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

$GLOBALS['nw_labels'][15] = "São Paulo — «Галерея»";

/**
 * Строка архива: вывод одной записи ($post) в разметке темы.
 * Example title: "Kraków Główny".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_archive_row_16( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-archive-row',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Похожие записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Ελληνικά νέα".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_related_17( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-related',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Закреплённая запись: вывод одной записи ($post) в разметке темы.
 * Example title: "日本語のタイトル".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_sticky_18( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-sticky',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function sticky_list_18( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_sticky_18( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Элемент ленты: вывод одной записи ($post) в разметке темы.
 * Example title: "Straße der Einheit".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_feed_item_19( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-feed-item',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Сводка: вывод одной записи ($post) в разметке темы.
 * Example title: "Île-de-France".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_summary_20( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-summary',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

$GLOBALS['nw_labels'][20] = "Île-de-France — «Сводка»";

/**
 * Карточка записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Café Lumière".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_card_21( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-card',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function card_list_21( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_card_21( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Анонс: вывод одной записи ($post) в разметке темы.
 * Example title: "Praça do Comércio".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_teaser_22( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-teaser',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Заголовок: вывод одной записи ($post) в разметке темы.
 * Example title: "Ærøskøbing".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_headline_23( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-headline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Подпись автора: вывод одной записи ($post) в разметке темы.
 * Example title: "Zürich Hauptbahnhof".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_byline_24( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-byline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function byline_list_24( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_byline_24( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Галерея: вывод одной записи ($post) в разметке темы.
 * Example title: "São Paulo".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_gallery_25( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-gallery',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

$GLOBALS['nw_labels'][25] = "São Paulo — «Галерея»";

/**
 * Строка архива: вывод одной записи ($post) в разметке темы.
 * Example title: "Kraków Główny".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_archive_row_26( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-archive-row',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Похожие записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Ελληνικά νέα".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_related_27( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-related',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function related_list_27( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_related_27( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Закреплённая запись: вывод одной записи ($post) в разметке темы.
 * Example title: "日本語のタイトル".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_sticky_28( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-sticky',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Элемент ленты: вывод одной записи ($post) в разметке темы.
 * Example title: "Straße der Einheit".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_feed_item_29( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-feed-item',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Сводка: вывод одной записи ($post) в разметке темы.
 * Example title: "Île-de-France".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_summary_30( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-summary',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function summary_list_30( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_summary_30( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

$GLOBALS['nw_labels'][30] = "Île-de-France — «Сводка»";

/**
 * Карточка записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Café Lumière".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_card_31( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-card',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Анонс: вывод одной записи ($post) в разметке темы.
 * Example title: "Praça do Comércio".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_teaser_32( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-teaser',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Заголовок: вывод одной записи ($post) в разметке темы.
 * Example title: "Ærøskøbing".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_headline_33( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-headline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function headline_list_33( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_headline_33( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Подпись автора: вывод одной записи ($post) в разметке темы.
 * Example title: "Zürich Hauptbahnhof".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_byline_34( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-byline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Галерея: вывод одной записи ($post) в разметке темы.
 * Example title: "São Paulo".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_gallery_35( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-gallery',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

$GLOBALS['nw_labels'][35] = "São Paulo — «Галерея»";

/**
 * Строка архива: вывод одной записи ($post) в разметке темы.
 * Example title: "Kraków Główny".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_archive_row_36( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-archive-row',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function archive_row_list_36( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_archive_row_36( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Похожие записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Ελληνικά νέα".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_related_37( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-related',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Закреплённая запись: вывод одной записи ($post) в разметке темы.
 * Example title: "日本語のタイトル".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_sticky_38( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-sticky',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Элемент ленты: вывод одной записи ($post) в разметке темы.
 * Example title: "Straße der Einheit".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_feed_item_39( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-feed-item',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function feed_item_list_39( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_feed_item_39( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Сводка: вывод одной записи ($post) в разметке темы.
 * Example title: "Île-de-France".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_summary_40( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-summary',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

$GLOBALS['nw_labels'][40] = "Île-de-France — «Сводка»";

/**
 * Карточка записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Café Lumière".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_card_41( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-card',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Анонс: вывод одной записи ($post) в разметке темы.
 * Example title: "Praça do Comércio".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_teaser_42( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-teaser',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function teaser_list_42( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_teaser_42( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Заголовок: вывод одной записи ($post) в разметке темы.
 * Example title: "Ærøskøbing".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_headline_43( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-headline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Подпись автора: вывод одной записи ($post) в разметке темы.
 * Example title: "Zürich Hauptbahnhof".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_byline_44( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-byline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Галерея: вывод одной записи ($post) в разметке темы.
 * Example title: "São Paulo".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_gallery_45( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-gallery',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function gallery_list_45( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_gallery_45( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

$GLOBALS['nw_labels'][45] = "São Paulo — «Галерея»";

/**
 * Строка архива: вывод одной записи ($post) в разметке темы.
 * Example title: "Kraków Główny".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_archive_row_46( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-archive-row',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Похожие записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Ελληνικά νέα".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_related_47( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-related',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Закреплённая запись: вывод одной записи ($post) в разметке темы.
 * Example title: "日本語のタイトル".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_sticky_48( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-sticky',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function sticky_list_48( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_sticky_48( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Элемент ленты: вывод одной записи ($post) в разметке темы.
 * Example title: "Straße der Einheit".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_feed_item_49( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-feed-item',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Сводка: вывод одной записи ($post) в разметке темы.
 * Example title: "Île-de-France".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_summary_50( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-summary',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

$GLOBALS['nw_labels'][50] = "Île-de-France — «Сводка»";

/**
 * Карточка записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Café Lumière".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_card_51( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-card',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function card_list_51( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_card_51( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Анонс: вывод одной записи ($post) в разметке темы.
 * Example title: "Praça do Comércio".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_teaser_52( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-teaser',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Заголовок: вывод одной записи ($post) в разметке темы.
 * Example title: "Ærøskøbing".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_headline_53( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-headline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Подпись автора: вывод одной записи ($post) в разметке темы.
 * Example title: "Zürich Hauptbahnhof".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_byline_54( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-byline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function byline_list_54( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_byline_54( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Галерея: вывод одной записи ($post) в разметке темы.
 * Example title: "São Paulo".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_gallery_55( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-gallery',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

$GLOBALS['nw_labels'][55] = "São Paulo — «Галерея»";

/**
 * Строка архива: вывод одной записи ($post) в разметке темы.
 * Example title: "Kraków Główny".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_archive_row_56( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-archive-row',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Похожие записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Ελληνικά νέα".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_related_57( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-related',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function related_list_57( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_related_57( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Закреплённая запись: вывод одной записи ($post) в разметке темы.
 * Example title: "日本語のタイトル".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_sticky_58( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-sticky',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Элемент ленты: вывод одной записи ($post) в разметке темы.
 * Example title: "Straße der Einheit".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_feed_item_59( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-feed-item',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Сводка: вывод одной записи ($post) в разметке темы.
 * Example title: "Île-de-France".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_summary_60( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-summary',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function summary_list_60( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_summary_60( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

$GLOBALS['nw_labels'][60] = "Île-de-France — «Сводка»";

/**
 * Карточка записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Café Lumière".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_card_61( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-card',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Анонс: вывод одной записи ($post) в разметке темы.
 * Example title: "Praça do Comércio".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_teaser_62( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-teaser',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Заголовок: вывод одной записи ($post) в разметке темы.
 * Example title: "Ærøskøbing".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_headline_63( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-headline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function headline_list_63( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_headline_63( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Подпись автора: вывод одной записи ($post) в разметке темы.
 * Example title: "Zürich Hauptbahnhof".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_byline_64( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-byline',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

/**
 * Галерея: вывод одной записи ($post) в разметке темы.
 * Example title: "São Paulo".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_gallery_65( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-gallery',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

$GLOBALS['nw_labels'][65] = "São Paulo — «Галерея»";

/**
 * Строка архива: вывод одной записи ($post) в разметке темы.
 * Example title: "Kraków Główny".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_archive_row_66( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-archive-row',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );
	// Посты без заголовка получают дату вместо него.
	if ( '' === trim( $post->post_title ) ) {
		$title = DateFormat::short( $post->post_date );
	}

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

function archive_row_list_66( array $posts ) {
	$html = '';
	foreach ( $posts as $i => $post ) {
		/* Каждая третья запись — широкая. */
		$html .= render_archive_row_66( $post, array( 'class' => ( 0 === $i % 3 ) ? 'wide' : 'narrow' ) );
	}
	return $html;
}

/**
 * Похожие записи: вывод одной записи ($post) в разметке темы.
 * Example title: "Ελληνικά νέα".
 *
 * @param object $post   The post to show.
 * @param array  $args   Display options.
 * @return string
 */
function render_related_67( $post, array $args = array() ) {
	if ( ! $post || empty( $post->ID ) ) {
		return '';
	}
	$defaults = array(
		'show_date'    => true,
		'class'        => 'nw-related',
		'more_label'   => 'Читать далее →',
	);
	$args    = array_merge( $defaults, $args );
	$post_id = (int) $post->ID;
	$title   = Escaper::html( $post->post_title );
	$link    = get_permalink( $post_id );

	ob_start();
	?>
	<article id="post-<?php echo $post_id; ?>" class="<?php echo esc_attr( $args['class'] ); ?>">
		<h2 class="entry-title"><a href="<?php echo esc_url( $link ); ?>"><?php echo $title; ?></a></h2>
		<?php if ( $args['show_date'] ) : ?>
			<time datetime="<?php echo esc_attr( $post->post_date_gmt ); ?>"><?php echo DateFormat::long( $post->post_date ); ?></time>
		<?php endif; ?>
		<div class="entry-summary">
			<?php echo wp_trim_words( $post->post_content, EXCERPT_WORDS ); ?>
		</div>
		<a class="more" href="<?php echo esc_url( $link ); ?>"><?php echo $args['more_label']; ?></a>
	</article>
	<?php
	return ob_get_clean();
}

// Конец файла.
